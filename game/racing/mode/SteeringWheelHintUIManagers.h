// The contents of the three steering popups, which open over a paused race
// and teach or remind the player how to steer. Leaving any of them closes
// the popup and, in a race, resumes it through the countdown.
// - `SteeringWheelIdleUIManager`: the one-player hint; a hand shows the saved
//   scheme, with its text and voice-over.
// - `SteeringWheelIdleMultiplayerUIManager`: the two-player hint; two hands
//   show finger steering, one per side.
// - `SteeringWheelOnboardingUIManager`: the first choice of a scheme between
//   two demonstration videos (the edge-tap side may have its own, else both
//   play the car video); the screen can be pressed only after a choice.
//   The text shows once both videos are prepared; a video that fails, or is
//   not prepared within a short limit, counts as prepared (the text then
//   shows without it), so the popup can always be left.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class GameObject;
class Material;
class MeshRenderer;
class Renderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Sprites {
class TamselSprite;
}
namespace Tamsel::UI {
class UIButton;
namespace Components::Text {
class LocalizedText;
}
}  // namespace Tamsel::UI
namespace Tamsel::Videos {
class TamselVideoPlayer;
enum class VideoPlayerErrorType : int;
namespace Assets {
class VideoResource;
}
}  // namespace Tamsel::Videos

namespace Tamsel::Racing {

class EliteUIPanel;
class SteeringWheelPopupHandHint;

class SteeringWheelHintUIManager : public Engine::Behaviour {
public:
    // --- Set with the scene
    Engine::Ref<EliteUIPanel> m_TextPanel;
    Engine::Ref<UI::UIButton> m_ScreenButton;        // the whole screen
    Engine::Ref<EliteUIPanel> m_SteeringWheelPanel;  // optional

    ~SteeringWheelHintUIManager() override;

    /// Slides the text panel in.
    virtual void Initialize();
    /// Closes the popup; in a race the race goes on through its countdown.
    virtual void ExitPopup();
    /// The screen pressed: the panels slide out, then ExitPopup.
    virtual void OnButtonTriggered();

    static void DescribeFields(Engine::FieldTable<SteeringWheelHintUIManager>& f);

protected:
    void OnDestroy() override;
    virtual void DetachListeners();
};

class SteeringWheelIdleUIManager : public SteeringWheelHintUIManager {
public:
    static constexpr std::string_view FINGER_STEERING_TEXT = "RACE_HAND_HINT_POPUP_4";
    static constexpr std::string_view EDGE_TAP_TEXT = "RACE_HAND_HINT_POPUP_3";
    static constexpr std::string_view FINGER_STEERING_VO = "CONTROLS_ONBOARDING_ARCADE";
    static constexpr std::string_view EDGE_TAP_VO = "CONTROLS_ONBOARDING_TWO_FINGER";

    // --- Set with the scene
    Engine::Ref<SteeringWheelPopupHandHint> m_HandHint;
    Engine::Ref<UI::Components::Text::LocalizedText> m_SteerText;
    Engine::Ref<Engine::GameObject> m_ChangeControlsTextObject;

    void Initialize() override;
    void OnButtonTriggered() override;
    bool IsFingerSteeringControlScheme() const { return m_IsFingerSteeringControlScheme; }

    static void DescribeFields(Engine::FieldTable<SteeringWheelIdleUIManager>& f);

protected:
    void DetachListeners() override;

private:
    void OnTextPanelComplete(bool isHidden, EliteUIPanel* panel);

    bool m_IsFingerSteeringControlScheme = true;
};

class SteeringWheelIdleMultiplayerUIManager : public SteeringWheelHintUIManager {
public:
    // --- Set with the scene
    Engine::Ref<SteeringWheelPopupHandHint> m_LeftHandHint;
    Engine::Ref<SteeringWheelPopupHandHint> m_RightHandHint;
    Engine::Ref<EliteUIPanel> m_RightSteeringWheelPanel;

    void Initialize() override;
    void OnButtonTriggered() override;

    static void DescribeFields(Engine::FieldTable<SteeringWheelIdleMultiplayerUIManager>& f);

protected:
    void DetachListeners() override;

private:
    void OnTextPanelComplete(bool isHidden, EliteUIPanel* panel);
};

class SteeringWheelOnboardingUIManager : public SteeringWheelHintUIManager {
public:
    static constexpr Engine::Vector3 SELECTED_CONTROL_ANCHOR_SCALE{1.4f, 1.4f, 1.0f};
    static constexpr Engine::Vector3 OTHER_SELECTED_CONTROL_ANCHOR_SCALE{1.0f, 1.0f, 1.0f};
    static constexpr float SELECTED_FADE = 1.0f;
    static constexpr float OTHER_SELECTED_FADE = 0.5f;
    static constexpr float SELECT_ANIMATION_DURATION = 0.25f;
    static constexpr std::string_view m_LeftGroupID = "_Left";
    static constexpr std::string_view m_RightGroupID = "_Right";
    static constexpr std::string_view FINGER_STEERING_VO = "CONTROLS_NAME_ARCADE";
    static constexpr std::string_view EDGE_TAP_VO = "CONTROLS_NAME_TWO_FINGER";
    /// The view whose popup shows the text at once.
    static constexpr std::string_view SETTINGS_VIEW = "SETTINGS";

    // --- Set with the scene
    Engine::Ref<UI::UIButton> m_EdgeTapButton;
    Engine::Ref<UI::UIButton> m_SteeringButton;
    std::shared_ptr<Videos::Assets::VideoResource> m_CarVideoResource;
    /// The edge-tap side's own demonstration (optional; the car video without it).
    std::shared_ptr<Videos::Assets::VideoResource> m_EdgeTapVideoResource;
    Engine::Ref<Videos::TamselVideoPlayer> m_LeftVideoPlayer;
    Engine::Ref<Videos::TamselVideoPlayer> m_RightVideoPlayer;
    Engine::Ref<Engine::Transform> m_EdgeTapAnchor;
    Engine::Ref<Engine::Transform> m_FingerSteeringAnchor;
    Engine::Ref<Engine::Renderer> m_LeftVideoRenderer;
    Engine::Ref<Engine::Renderer> m_RightVideoRenderer;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_LeftVideoMeshRenderers;
    std::vector<Engine::Ref<Sprites::TamselSprite>> m_RightVideoTamselSprites;
    Engine::Ref<Sprites::TamselSprite> m_LeftGlowSprite;
    Engine::Ref<Sprites::TamselSprite> m_RightGlowSprite;
    /// Seconds the videos may take to prepare before the text shows without them.
    float m_VideoPrepareTimeLimit = 2.0f;

    SteeringWheelOnboardingUIManager();
    ~SteeringWheelOnboardingUIManager() override;

    void Initialize() override;
    void OnButtonTriggered() override;
    /// Announces the one-player settings, so the race follows the choice at once.
    static void RefreshRaceControlSettings();
    void SetButtonSelected(bool isEdgeTap, Engine::Transform* selectedAnchor, Engine::Transform* otherAnchor);
    void OnVideoPrepareCompleted(Videos::Assets::VideoResource* resource);
    /// Deletes the picture material copies.
    void Destroy();

    void Update() override;

    bool IsFingerSteeringSelected() const { return m_IsFingerSteeringSelected; }
    bool IsEdgeTapSelected() const { return m_IsEdgeTapSelected; }
    bool IsWaitingForVideos() const { return m_WaitingForVideos; }
    float LeftUpdateValue() const { return m_LeftUpdateValue; }
    float RightUpdateValue() const { return m_RightUpdateValue; }

    static void DescribeFields(Engine::FieldTable<SteeringWheelOnboardingUIManager>& f);

protected:
    void OnDestroy() override;
    void DetachListeners() override;

private:
    void ChooseFingerSteering();
    void ChooseEdgeTaps();
    void OnVideoError(Videos::Assets::VideoResource* resource, Videos::VideoPlayerErrorType error);
    /// The video the player on the given side plays.
    const std::shared_ptr<Videos::Assets::VideoResource>& SideVideo(bool left) const;
    void OnVideoReported();
    void ShowText();
    void SetLeftValue(float value);
    void SetRightValue(float value);

    bool m_IsFingerSteeringSelected = false;
    bool m_IsEdgeTapSelected = false;
    float m_LeftUpdateValue = 1.0f;
    float m_RightUpdateValue = 1.0f;
    int m_VideosPending = 0;
    bool m_WaitingForVideos = false;
    float m_VideoWaitElapsed = 0.0f;
    std::shared_ptr<Engine::Material> m_EdgeTapSpritesMaterial;
    std::shared_ptr<Engine::Material> m_LeftVideoMaterial;
    std::shared_ptr<Engine::Material> m_RightVideoMaterial;
    Engine::Tweening::Sequence m_SelectControlSequence;
};

}  // namespace Tamsel::Racing
