// The race HUD of a race scene: four per-player HUDs (one-player controls on
// the left or the right of the screen, and the two halves of a split screen)
// and what belongs to the whole screen: the pause button on its anchor, the
// skip-intro and skip-puzzle-race buttons, the full-screen fade and the three
// screen-space portal masks. The racing mode context initialises it, advances
// it every frame and cleans it up; the race states, the controls menu and the
// onboarding drive it. Which side the one-player controls take is the saved
// "SINGLE_PLAYER_UI_LOCATION" (0, the default, the right; else the left).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/motion/Tween.h"
#include "game/framework/stage/IRaceHUD.h"
#include "game/racing/hud/RaceUIPlayer.h"

namespace Engine {
class Camera;
class Material;
class Renderer;
class Transform;
}  // namespace Engine
namespace Tamsel::UI {
class UIButton;
class UIPanel;
}  // namespace Tamsel::UI

namespace Tamsel::Racing {

class ITapHint;
class RacingModeContext;
class VehicleManager;

class RaceModeUI : public Engine::Behaviour, public IRaceHUD {
public:
    static constexpr std::string_view FADE_COLOR_KEY = "_Color";
    /// The saved side of the one-player controls (0 right, else left).
    static constexpr std::string_view SINGLE_PLAYER_UI_LOCATION = "SINGLE_PLAYER_UI_LOCATION";
    /// Seconds of a fade that does not snap.
    static constexpr float FADE_DURATION = 1.0f;

    /// The portal masks' constants, shared with the finish-line portal and the intro camera.
    struct ScreenSpaceMaskParams {
        static constexpr float LOGO_RATIO = 2.7f;
        static constexpr float MAIN_RATIO = 4.0f / 3.0f;
        static constexpr std::string_view SHADER_SCALE = "_Scale";
        static constexpr std::string_view MAIN_TEX = "_MainTex";
        static constexpr std::string_view SHADER_MASK_TEX = "_SrcTex";
        static constexpr std::string_view SHADER_OUTLINE_TEX = "_OutlineTex";
        static constexpr float INITIAL_SHADER_SCALE = 100.0f;
        static constexpr Engine::Vector2 FULL_SCREEN_SHADER_PORTAL_OFFSET{0.0f, -0.5f};
        static constexpr Engine::Vector2 HALF_SCREEN_SHADER_PORTAL_OFFSET{0.0f, -0.35f};
        static constexpr Engine::Vector2 LEFT_SCREEN_MAIN_TEX_TILING{0.5f, 1.0f};
        static constexpr Engine::Vector2 LEFT_SCREEN_MAIN_TEX_OFFSET{0.0f, 0.0f};
        static constexpr Engine::Vector2 RIGHT_SCREEN_MAIN_TEX_TILING{0.5f, 1.0f};
        static constexpr Engine::Vector2 RIGHT_SCREEN_MAIN_TEX_OFFSET{0.5f, 0.0f};
    };

    RaceModeUI();
    ~RaceModeUI() override;

    /// Raised by the HUD's buttons (only with a handler attached).
    Tamsel::Event<> OnPauseButtonPressed;
    Tamsel::Event<> OnSkipIntroButtonFired;
    Tamsel::Event<> OnPuzzleSkipButtonFired;

    void Initialize(RacingModeContext* racingModeContext);
    void CleanUp();
    void CleanUpAllRaceUIPlayers();
    /// Advances every HUD in use.
    void UpdateTime(float deltaTime);
    /// Binds the human cars to HUDs: one human takes the saved side, two the split screen.
    void AssignPlayerControls(VehicleManager* vehicleManager);
    /// Moves the one-player controls to the other side (two humans: only the saved side flips).
    void SwapControls(VehicleManager* vehicleManager);
    void ReleasePlayerControls();
    void EnableRaceUIControls();

    void SetControlsActive(bool active);
    void SetProgressionBarVisibility(bool visible);
    void SetRacingTimeUIActive(bool active);
    void SetRaceLapsFrameActive(bool active, VehicleManager* vehicleManager);
    void SetPauseButtonsActive(bool active);
    void SetRacePositionProgressBarActive(bool /*active*/, VehicleManager* /*vehicleManager*/) {}
    void BlinkControl() {}
    void SetRaceButtonsStatus(bool isAccelerationVisible, bool isBoostVisible, bool forceSteeringWheelShow);
    /// The left-side and the right-side car's ratios, kept and drawn on every HUD in use.
    void UpdatePlayerProgressBars(float leftSideRatio, float rightSideRatio);
    /// The first HUD in use of that player, or null.
    RaceUIPlayer* GetRaceUIPlayer(GameEnums::ePlayerID playerID) const;
    void OnRaceRestarted();
    void OnRaceOver();

    void FadeIn(bool snap, Engine::Color fadeColour);
    void FadeOut(bool snap);
    void SetAlpha(float alpha);
    void KillTween();

    void ShowSkipIntroButton();
    void HideSkipIntroButton();
    void ShowSkipPuzzleRaceButton();
    void HideSkipPuzzleRaceButton();
    /// The left or right half's portal mask in a two-player race, else the full screen's.
    Engine::Renderer* GetScreenSpaceVFXRenderer(GameEnums::ePlayerID playerID, bool isMultiplayer) const;

    // --- What the world below the racing mode asks (IRaceHUD)
    void PowerupPickedUp(GameEnums::ePlayerID playerID, eVehiclePowerupPickupType pickupType) override;
    bool PlayNewLapAnimation(GameEnums::ePlayerID playerID, Engine::Transform* uiVisualContainer,
                             std::function<void()> onCompleted) override;

    bool EnablePauseButtonDuringRace() const { return m_EnablePauseButtonDuringRace; }
    void SetEnablePauseButtonDuringRace(bool enable) { m_EnablePauseButtonDuringRace = enable; }
    RaceUIPlayer* LeftControls() const { return m_LeftControls.get(); }
    RaceUIPlayer* RightControls() const { return m_RightControls.get(); }
    RaceUIPlayer* CurrentMultiplayerLeftControls() const { return m_CurrentMultiplayerLeftControls.get(); }
    RaceUIPlayer* CurrentMultiplayerRightControls() const { return m_CurrentMultiplayerRightControls.get(); }
    const std::vector<Engine::Ref<RaceUIPlayer>>& AllRaceUIPlayers() const { return m_AllRaceUIPlayers; }
    /// The tap hint of the boost lesson, or null.
    ITapHint* TapHint() const;
    void SetTapHint(Engine::Behaviour* tapHint) { m_TapHint = tapHint; }
    float LeftSideProgressRatio() const { return m_LeftSideProgressRatio; }
    float RightSideProgressRatio() const { return m_RightSideProgressRatio; }
    UI::UIButton* PauseButton() const { return m_PauseButton.get(); }
    Engine::Material* FadeMaterial() const { return m_CopiedWhiteFadeMaterial.get(); }
    Engine::Renderer* FadeRenderer() const { return m_WhiteFadeRenderer.get(); }

    // --- Scene references.
    void SetPlayerLayouts(RaceUIPlayer* left, RaceUIPlayer* right, RaceUIPlayer* multiplayerLeft,
                          RaceUIPlayer* multiplayerRight);
    void SetPauseButton(UI::UIButton* button, Engine::Transform* leftAnchor, Engine::Transform* rightAnchor,
                        Engine::Transform* centerTopAnchor);
    void SetFadeRenderer(Engine::Renderer* renderer);
    void SetScreenVFXRenderers(Engine::Renderer* fullScreen, Engine::Renderer* leftSide, Engine::Renderer* rightSide);
    void SetSkipButtons(UI::UIButton* skipIntro, UI::UIPanel* skipIntroPanel, UI::UIButton* skipPuzzleRace,
                        UI::UIPanel* skipPuzzleRacePanel);

    static void DescribeFields(Engine::FieldTable<RaceModeUI>& f);

protected:
    void OnDestroy() override;

private:
    void PositionPauseButton();
    void InitializeScreenSpaceMasks();
    void ResetScreenSpaceMaskProperties();
    void CleanUpScreenSpaceMasks();
    void OnPauseButtonFired();
    void OnSkipIntroFired();
    void OnSkipPuzzleRaceFired();
    static int SavedSingleUILocation();
    RaceStatsHandler* RaceTimerOf(GameEnums::ePlayerID playerID) const;
    /// The single-player HUDs and the split-screen HUDs in use (the group operations' four).
    std::vector<RaceUIPlayer*> LayoutHUDs() const;

    Engine::Ref<RaceUIPlayer> m_LeftControls;
    Engine::Ref<RaceUIPlayer> m_RightControls;
    Engine::Ref<RaceUIPlayer> m_AdjacentMultiplayerLeftControls;
    Engine::Ref<RaceUIPlayer> m_AdjacentMultiplayerRightControls;
    Engine::Ref<Engine::Renderer> m_WhiteFadeRenderer;  // the full-screen fade quad
    Engine::Ref<UI::UIButton> m_PauseButton;
    Engine::Ref<Engine::Transform> m_PauseButtonLeftScreenAnchor;
    Engine::Ref<Engine::Transform> m_PauseButtonRightScreenAnchor;
    Engine::Ref<Engine::Transform> m_PauseButtonCenterTopAnchor;
    Engine::Ref<Engine::Renderer> m_FullScreenVFX;  // the portal masks: whole screen, left and right half
    Engine::Ref<Engine::Renderer> m_LeftSideScreenVFX;
    Engine::Ref<Engine::Renderer> m_RightSideScreenVFX;
    Engine::Ref<UI::UIButton> m_SkipIntroButton;
    Engine::Ref<UI::UIPanel> m_SkipIntroPanel;
    Engine::Ref<UI::UIButton> m_SkipPuzzleRaceButton;
    Engine::Ref<UI::UIPanel> m_SkipPuzzleRacePanel;
    Engine::Ref<Engine::Behaviour> m_TapHint;  // an ITapHint: the hand the boost lesson shows (optional)

    std::vector<Engine::Ref<RaceUIPlayer>> m_AllRaceUIPlayers;  // the four layouts, in order
    RacingModeContext* m_RacingModeContext = nullptr;
    std::shared_ptr<Engine::Material> m_CopiedWhiteFadeMaterial;  // the fade renderer's own copy
    std::optional<Engine::Tweening::Tween> m_FadeTween;
    float m_LeftSideProgressRatio = 0.0f;  // the ratios last passed to the bars
    float m_RightSideProgressRatio = 0.0f;
    Engine::Ref<RaceUIPlayer> m_CurrentMultiplayerLeftControls;
    Engine::Ref<RaceUIPlayer> m_CurrentMultiplayerRightControls;
    bool m_EnablePauseButtonDuringRace = true;
    bool m_PortalMasksInitialized = false;
    Engine::Ref<Engine::Camera> m_AddedTouchCamera;  // the GUI camera this HUD gave the touch manager
};

}  // namespace Tamsel::Racing
