// One panel of the race-controls popup, for one player mode: the steering
// sensitivity slider, the guiding-arrow and steering-wheel toggles, the two
// scheme toggles (the chosen one cannot be pressed again), the flip toggle
// that moves the one-player controls to the other side, and the two
// demonstration pictures that show which scheme is chosen. Each change is
// saved under the mode's keys and announced with one cached settings event.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/core/patterns/observer/ISubject.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/RaceControlsSettingsGameEvent.h"

namespace Engine {
class BoxCollider;
class Material;
class MeshRenderer;
class Renderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Videos {
class TamselVideoPlayer;
namespace Assets {
class VideoResource;
}
}  // namespace Tamsel::Videos

namespace Tamsel::UI {
class UIButton;
class UISlider;
class UIToggleButton;
}  // namespace Tamsel::UI

namespace Tamsel::Racing {

class EliteUIPanel;
class RacingModePauseState;

/// The race-controls popup's flow parameters.
struct RaceControlsMenuParameters {
    /// Passed with "CLOSE" (true) when the play button closed the popup.
    static constexpr std::string_view RESUME_GAME = "ResumeGame";
    /// The pause state that opened the popup.
    static constexpr std::string_view PAUSE_STATE = "PauseState";
};

class RaceControlsMenu : public Engine::Behaviour, public Patterns::Observer::IObserver {
public:
    using ePlayerMode = eRaceControlsPlayerMode;

    static constexpr std::string_view m_LeftGroupID = "_Left";
    static constexpr std::string_view m_RightGroupID = "_Right";
    static constexpr Engine::Vector3 SELECTED_VIDEO_ANCHOR_SCALE{0.85f, 0.85f, 1.0f};
    static constexpr Engine::Vector3 UNSELECTED_VIDEO_ANCHOR_SCALE{0.7f, 0.7f, 1.0f};
    /// The voice-overs that name the chosen scheme.
    static constexpr std::string_view FINGER_STEERING_VO = "CONTROLS_NAME_ARCADE";
    static constexpr std::string_view EDGE_TAP_VO = "CONTROLS_NAME_TWO_FINGER";

    /// SINGLEPLAYER without a two-player race, else the seat's own mode.
    static ePlayerMode GetPlayerMode(GameEnums::ePlayerID playerId);

    // --- Set with the scene
    ePlayerMode m_PlayerMode = ePlayerMode::SINGLEPLAYER;  // whose keys this panel edits
    Engine::Ref<EliteUIPanel> m_EliteUIPanel;
    Engine::Ref<EliteUIPanel> m_TitleUIPanel;  // optional
    Engine::Ref<EliteUIPanel> m_PlayUIPanel;   // optional
    Engine::Ref<UI::UISlider> m_SteeringSensitivitySlider;
    Engine::Ref<UI::UIToggleButton> m_GuidingArrowButton;
    Engine::Ref<UI::UIToggleButton> m_SteeringWheelButton;
    Engine::Ref<UI::UIToggleButton> m_FlipControlsButton;
    Engine::Ref<UI::UIToggleButton> m_ControlSchemeSteerButton;
    Engine::Ref<UI::UIToggleButton> m_ControlSchemeEdgeTapButton;
    Engine::Ref<Engine::BoxCollider> m_ControlSchemeSteerButtonCollider;    // optional
    Engine::Ref<Engine::BoxCollider> m_ControlSchemeEdgeTapButtonCollider;  // optional
    Engine::Ref<Sprites::TamselSprite> m_LeftGlowSprite;                    // edge taps
    Engine::Ref<Sprites::TamselSprite> m_RightGlowSprite;                   // finger steering
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_LeftVideoMeshRenderers;
    std::vector<Engine::Ref<Sprites::TamselSprite>> m_RightVideoTamselSprites;
    Engine::Ref<Engine::Renderer> m_LeftVideoRenderer;
    Engine::Ref<Engine::Renderer> m_RightVideoRenderer;
    Engine::Ref<Engine::Transform> m_EdgeTapAnchor;
    Engine::Ref<Engine::Transform> m_FingerSteeringAnchor;
    Engine::Ref<Engine::Transform> m_2ndSwitchContainer;
    Engine::Ref<Engine::Transform> m_3rdSwitchContainer;
    Engine::Ref<UI::UIButton> m_PlayButton;                             // optional
    Engine::Ref<UI::UIButton> m_BackButton;                             // optional
    std::shared_ptr<Videos::Assets::VideoResource> m_CarVideoResource;  // the demonstration video (one-player panels)
    /// The edge-tap picture's own demonstration (optional; the car video without it).
    std::shared_ptr<Videos::Assets::VideoResource> m_EdgeTapVideoResource;
    Engine::Ref<Videos::TamselVideoPlayer> m_LeftVideoPlayer;
    Engine::Ref<Videos::TamselVideoPlayer> m_RightVideoPlayer;

    RaceControlsMenu();
    ~RaceControlsMenu() override;

    /// Keeps the race's pause state, then DoInit.
    void Initialize(RacingModePauseState* pauseState);
    void DoInit();
    void ShowMainUIPanel();
    void CleanUp();
    void OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) override;
    /// The demonstration pictures' selection look (one-player panels only).
    void SetSelectedControl(bool fingerSteeringSelected);

    const RaceControlsSettingsGameEvent* GameEvent() const { return m_GameEvent.get(); }

    static void DescribeFields(Engine::FieldTable<RaceControlsMenu>& f);

protected:
    void OnDestroy() override;

private:
    void OnShowSteeringWheel(bool value);
    void OnShowGuidingArrow(bool value);
    void OnSchemeChosen(bool useFinger);
    void OnFlip();
    void OnSensitivity(float value, float ratio);
    void ShowSchemeToggles(bool useFinger);
    void PlaceFlipToggle(bool useFinger);
    void SetUpPictures();
    void OnBackButton();
    void OnPlayButton();
    void Dispatch();
    bool IsTwoPlayerRace() const;
    std::vector<Patterns::Observer::ISubject*> Widgets() const;

    std::unique_ptr<RaceControlsSettingsGameEvent> m_GameEvent;  // made once per DoInit, reused
    Engine::Ref<RacingModePauseState> m_PauseState;              // the race's pause, when opened from a race
    std::shared_ptr<Engine::Material> m_EdgeTapSpritesMaterial;  // the left pictures' shared copy
    std::shared_ptr<Engine::Material> m_LeftVideoMaterial;       // the "_Left" copy
    std::shared_ptr<Engine::Material> m_RightVideoMaterial;      // the "_Right" copy
    bool m_PicturesSetUp = false;                                // one-player panels only
};

}  // namespace Tamsel::Racing
