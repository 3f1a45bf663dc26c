// One human player's steering: owns the finger and the edge-tap scheme and
// keeps the saved one current, turns the current scheme's touches into the
// car's input ratio, takes touches only while the race plays, and opens the
// steering hint popups after 12 seconds without steering input in play
// (both players idle in a two-player race) while the onboarding runs.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/utilities/Timer.h"
#include "game/framework/enums/GameEnums.h"
#include "game/racing/hud/RaceControlWidgets.h"

namespace Tamsel::Racing {

class FingerSteeringControlScheme;
class EdgeTapControlScheme;
class RaceControlsSettingsGameEvent;
class RacingModeContext;
class VehicleControlScheme;

class RaceInputDirectionController : public Engine::Behaviour, public IRaceInputDirectionController {
public:
    static constexpr float INACTIVITY_DURATION = 12.0f;
    /// The fade over the race while a steering popup is open.
    static constexpr float HINT_FADE_ALPHA = 0.4f;

    // --- Set with the scene
    GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;  // set per HUD
    Engine::Ref<FingerSteeringControlScheme> m_FingerSteeringControlScheme;
    Engine::Ref<EdgeTapControlScheme> m_EdgeTapControlScheme;

    RaceInputDirectionController();
    ~RaceInputDirectionController() override;

    /// When the HUD player receives its car: the race, the timer, both schemes,
    /// the settings event, the saved scheme; touches stay off until PLAY.
    void Initialize() override;
    /// Every frame, from the HUD player.
    void UpdateDirection(float deltaTime) override;
    void CleanUp() override;

    bool IsTouching() const override;
    float CurrentMotionRangeRatio() const override;
    /// The inactivity timer ran out and was not stopped since.
    bool IsInactive() const { return m_InactivityTimer.IsDone(); }
    VehicleControlScheme* CurrentVehicleScheme() const { return m_CurrentVehicleScheme.get(); }
    FingerSteeringControlScheme* FingerScheme() const { return m_FingerSteeringControlScheme.get(); }
    EdgeTapControlScheme* EdgeTapScheme() const { return m_EdgeTapControlScheme.get(); }

    /// The saved "UseFingerControlScheme" of this player's mode picks the scheme.
    void LoadSavedControlScheme();
    /// The new scheme's touches on, the other's off, the new one current.
    void SwitchControlScheme(VehicleControlScheme* scheme);
    VehicleControlScheme* GetOtherControlScheme(const VehicleControlScheme* scheme) const;

    /// Fades and pauses a playing race and opens the one-player hint popup, or the
    /// onboarding popup until a scheme was chosen or when forced. Only in PLAY unless forced,
    /// and only when the flow has the popup; true when it was asked to open.
    static bool GoToSteeringHintPopup(bool forceOnboardingPopup);
    /// In PLAY: fades and pauses the race and opens the two-player hint popup.
    static bool GoToMultiplayerSteeringHintPopup();
    /// The display's diagonal in inches; 0 without a hardware service or display.
    static float GetPhysicalScreenSize();

    static void DescribeFields(Engine::FieldTable<RaceInputDirectionController>& f);

protected:
    void OnDestroy() override;

private:
    void OnContextStatusUpdated();
    void OnInputBegan(VehicleControlScheme* scheme);
    void OnInputEnded(VehicleControlScheme* scheme);
    void OnInactivityTimerDone();
    void OnRaceControlsSettings(RaceControlsSettingsGameEvent& event);
    void TryStartInactivityTimer();
    bool IsRacePlaying() const;

    Engine::Ref<VehicleControlScheme> m_CurrentVehicleScheme;  // the scheme that steers
    Engine::Ref<RacingModeContext> m_RacingModeContext;        // the race, cached at Initialize
    Tamsel::Utilities::Timer m_InactivityTimer;                // 12 s of scaled time
    float m_InactivityTimerDuration = INACTIVITY_DURATION;
    bool m_IsInitialized = false;  // Initialize ran and CleanUp did not

    static inline std::vector<RaceInputDirectionController*> s_Controllers;  // initialised ones, in order
};

}  // namespace Tamsel::Racing
