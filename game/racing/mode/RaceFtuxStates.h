// The states of the race onboarding. The base hides, shows and slides in the
// race buttons of every race HUD in use, starts and stops their calls to
// action, fades the darkening overlay (one material shared by every onboarding
// state) and keys every lesson to the saved onboarding step. A state's id is
// written in the scene as the text of an eRaceFtuxStateID value.
//
// Every lesson checks its step on start and ends at once at any other step;
// voice-overs go through VOController with its default delay.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"
#include "game/framework/states/MachineState.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Tamsel::Racing {

class BoostEvent;
class IFtuxProgress;
class RaceFtuxContext;
class RaceUIPlayer;
class RacingCameraContextChangeStateEvent;
class RacingModeContext;
class UIButtonFiredEvent;
class VehicleComponent;
class VehicleManager;

class RaceFtuxState : public MachineState {
public:
    /// The car's current velocity over its maximum under which it counts as slow.
    static constexpr float LOW_SPEED_RATIO_THRESHOLD = 0.75f;
    static constexpr float FADE_ANIMATION_DURATION = 0.5f;
    static constexpr std::string_view BOTH_BUTTONS_ERROR =
        "[RaceFtuxState] It is not possible to play CTA on acceleration button AND show the boost button, logical "
        "error!!";

    /// Binds the context, takes the state id from m_FtuxStateID, the cars and the onboarding.
    void Initialize(MachineContext* context) override;
    /// The base start, then the listeners.
    void StartState() override;
    void CancelState() override;
    void EndState() override;
    /// The base clean-up, the listeners go, the fade is killed, the services are dropped.
    void CleanUp() override;
    /// Refuses an id typed into the generic text field.
    void OnValidate() override;

    virtual void AttachEventListeners() {}
    virtual void DetachEventListeners() {}
    /// Stops both calls to action.
    virtual void ProcessEndState();

    /// The current step is that step.
    bool IsFtux(int step) const;
    RaceFtuxContext* CurrentRaceFtuxContext() const;

    void HideRaceButtons(bool showBoostButton, bool triggerCallback);
    void ShowRaceButtons(bool ctaOnAcceleration, bool showBoostButton);
    /// Once per state object, while the car is slow: shows the buttons and turns touches on.
    void SlideInRaceButtons(const VehicleComponent* car, bool ctaOnAcceleration, bool showBoostButton);
    /// The hidden panel comes back with the acceleration call to action (and the boost button above step 51).
    void OnLaunchRaceUIButtonHidden();
    void TriggerCTAOnBoostButton(bool playHandHint);
    void HideBoostButtonHandHint();
    void StopAllCTA();
    void FadeInOverlay(float alpha, float duration);
    void FadeOutOverlay(std::function<void()> onComplete = {});

    /// The overlay's shared material (null until a boost lesson made it).
    static Engine::Material* OverlaySharedMaterial() { return m_OverlaySharedMaterial.get(); }

    std::string m_FtuxStateID;  // an eRaceFtuxStateID value, set in the scene

    static void DescribeFields(Engine::FieldTable<RaceFtuxState>& fields);

protected:
    void OnDestroy() override;

    int Step() const;
    int MainStep() const;
    void SetStep(int step) const;
    /// The scene's race context.
    static RacingModeContext* RaceContext();
    /// Player one's car, and whether it drives in its normal racing state.
    VehicleComponent* PlayerOneCar() const;
    static bool IsNormalRacing(const VehicleComponent* car);
    static float VelocityRatio(const VehicleComponent* car);
    static void PlayVoiceOver(std::string_view key);

    VehicleManager* m_VehicleManager = nullptr;
    IFtuxProgress* m_FtuxController = nullptr;
    Engine::Tweening::Tween m_FadeTweener;  // the running overlay fade
    bool m_HasShownRaceButtons = false;
    static inline std::shared_ptr<Engine::Material> m_OverlaySharedMaterial;  // shared by every onboarding state
};

/// The free race's state: at step 80 the pause menu loses its home button;
/// once the track choice after the race was seen, its back button goes home.
class RaceFtuxIdleState final : public RaceFtuxState {
public:
    static constexpr std::string_view IDLE_STATE_ID = "IDLE";
    static constexpr std::string_view MAIN_MENU_FLOW_ACTION = "GO_TO_RX_MAIN_MENU";
    RaceFtuxIdleState() { SetStateID(IDLE_STATE_ID); }
    void StartState() override;
};

/// Plays the launch intro when a racing camera films the car's front at step 41.
class PuzzleRaceFtuxIntroState final : public RaceFtuxState {
public:
    void AttachEventListeners() override;
    void DetachEventListeners() override;

private:
    void OnRacingCameraChangeState(RacingCameraContextChangeStateEvent& event);
};

/// The puzzle race's countdown: the buttons hidden, the pre-launch lines once.
class PuzzleRaceFtuxLauncherState final : public RaceFtuxState {
public:
    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void ProcessEndState() override;

    bool HasPlayedFirstPuzzleRaceVO() const { return m_HasPlayedFirstPuzzleRaceVO; }

private:
    Engine::Ref<Engine::Behaviour> m_RacingModeContext;
    bool m_HasPlayedFirstPuzzleRaceVO = false;
};

/// The puzzle race after the start: the launch reaction, then the accelerator line once when slow.
class PuzzleRaceFtuxAccelerationFtuxState final : public RaceFtuxState {
public:
    void StartState() override;
    void UpdateState(float deltaTime) override;
};

/// The challenge race's countdown, which waits for the release of the acceleration button.
class RaceFtuxLauncherState final : public RaceFtuxState {
public:
    void Initialize(MachineContext* context) override;
    void StartState() override;
    void ProcessEndState() override;
    void CleanUp() override;

private:
    void OnAccelerationFired(UIButtonFiredEvent& fired);
    void ReleaseCountdown();

    Engine::Ref<RaceUIPlayer> m_PlayerRaceUI;  // the first race HUD in use
    bool m_IsListening = false;
};

/// A launch of at least half the boost: the reaction line.
class RaceFtuxSuccessLaunchFtuxState final : public RaceFtuxState {
public:
    void StartState() override;
};

/// The race buttons slide in for the acceleration lesson.
class RaceFtuxAccelerationFtuxState final : public RaceFtuxState {
public:
    void StartState() override;
};

/// The boost lesson: at the first boost pickup the race stands still under the
/// overlay with the boost button's hand hint every 8 s until the player boosts;
/// the boost's end spawns the race's pickups.
class RaceFtuxBoostFtuxState final : public RaceFtuxState {
public:
    static constexpr float HALF_ALPHA_OVERLAY = 0.5f;
    static constexpr float HAND_HINT_TIME = 8.0f;
    /// Seconds of racing the lesson waits for a boost from the track before it hands the
    /// player's car a nitro (or, when the car holds another power-up, lets the lesson go).
    static constexpr float DEFAULT_NO_BOOST_WAIT_TIME = 15.0f;

    RaceFtuxBoostFtuxState();
    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void AttachEventListeners() override;
    void DetachEventListeners() override;
    void CleanUp() override;

    Engine::Ref<Engine::MeshRenderer> m_Overlay;  // the darkening overlay, set in the scene
    float m_NoBoostWaitTime = DEFAULT_NO_BOOST_WAIT_TIME;
    bool AllowsPickupsSpawn() const { return m_AllowPickupsSpawn; }
    bool AllowsBoostButtonTap() const { return m_AllowBoostButtonTap; }
    const ManualUpdateTimer& HandHintTimer() const { return m_HandHintTimer; }

    static void DescribeFields(Engine::FieldTable<RaceFtuxBoostFtuxState>& fields);

private:
    void OnBoostEvent(BoostEvent& boost);
    void OnHandHintTimerDone();
    void OnNoBoostTimerDone();
    void SetOverlayActive(bool active) const;
    void MoveOnToPickups();

    bool m_AllowPickupsSpawn = false;
    bool m_AllowBoostButtonTap = false;
    ManualUpdateTimer m_HandHintTimer;
    ManualUpdateTimer m_NoBoostTimer;
};

}  // namespace Tamsel::Racing
