// The endless runner's state sequence around the run: INITIALIZE (the car
// made ready, the chase camera, the track loaded), INTRO (the truck's intro
// sequence with its keyed events, slow motion and two-press skip; or, when
// the scene was entered again from the game over, straight to the countdown
// once the loading screen has gone), ONBOARDING_POPUP (the four onboarding
// popups, or on at once when onboarding is saved complete), COUNTDOWN,
// START, PAUSE, LOSE and GAME_OVER (on to the score screen).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/SequenceAsset.h"
#include "game/endless/EndlessRunnerState.h"
#include "game/framework/states/IPauseState.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Engine {
class Animator;
class AudioClip;
class Director;
class GameObject;
class Renderer;
}  // namespace Engine

namespace Tamsel::UI {
class UIButton;
class UIPanel;
}  // namespace Tamsel::UI

namespace Tamsel::Racing {

class ChallengeProgressionManager;
class EndlessRunner3LaneController;
class EndlessRunnerTrackSpawner;
class PowerUpCoinEvent;
class TrundaxJawUIController;

/// Where the mode waits until the scene view has the cars (it never ends itself).
class EndlessRunnerInactiveState : public EndlessRunnerState {
public:
    EndlessRunnerInactiveState() : EndlessRunnerState(eEndlessRunnerModeID::INACTIVE) {}

    static void DescribeFields(Engine::FieldTable<EndlessRunnerInactiveState>&) {}
};

class EndlessRunnerInitializeState : public EndlessRunnerState {
public:
    EndlessRunnerInitializeState() : EndlessRunnerState(eEndlessRunnerModeID::INITIALIZE) {}
    void StartState() override;
    void CancelState() override;
    void CleanUp() override;
    void OnAllAssetsLoaded();
    /// The spawner could not load what the run needs: the mode is left for the main menu.
    void OnLoadFailed(const std::string& what);

    Engine::Ref<EndlessRunnerTrackSpawner> m_TrackSpawner;
    Engine::Ref<EndlessRunner3LaneController> m_ThreeLaneController;
    ChallengeProgressionManager* m_ChallengeProgressionManager = nullptr;  // the app's service, taken at start

    static void DescribeFields(Engine::FieldTable<EndlessRunnerInitializeState>& f);

private:
    void Unhook();
};

/// The intro sequence calls its keyed events by their names (the markers of its signal track).
class EndlessRunnerIntroState : public EndlessRunnerState, public Engine::INotificationReceiver {
public:
    EndlessRunnerIntroState() : EndlessRunnerState(eEndlessRunnerModeID::INTRO) {}
    void StartState() override;
    void CancelState() override;
    void CleanUp() override;

    // Keyed events of the intro sequence.
    void StartTimeSlow();
    void EndTimeSlow();
    void PlaceTrundaxOnTrack();
    void StartAnimatingTrundax();
    void KeepTrundaxMouthOpen();
    void StartShowingTrundax2DJaw();
    void CloseTrundax2DJaw();
    void OpenTrundax2DJaw();
    /// A marker of the intro sequence named after one of the keyed events runs it.
    void OnNotify(Engine::Director& origin, const Engine::SequenceTrack& track, const Engine::Marker& marker) override;

    /// The first press shows the skip panel; a press while it shows skips.
    void OnSkipIntroButtonPressed();
    void DeviceBackButtonSkip() { OnSkipIntroButtonPressed(); }
    bool IsSkipping() const { return m_IsSkipping; }
    bool IsSkipPanelShown() const { return m_SkipPanelShown; }

    Engine::Ref<EndlessRunnerTrackSpawner> m_TrackSpawner;
    Engine::Ref<EndlessRunner3LaneController> m_PlayerController;
    Engine::Ref<Engine::Director> m_IntroTimeline;
    float m_SlowTimeScale = 0.5f;
    Engine::Ref<UI::UIPanel> m_SkipIntroPanel;
    Engine::Ref<UI::UIButton> m_SkipIntroButton;
    Engine::Ref<TrundaxJawUIController> m_JawUIController;
    std::string m_StartAnimatingTrigger = "StartAnimating";
    std::string m_OpenMouthTrigger = "OpenMouth";
    std::string m_CanCloseMouthBool = "CanCloseMouth";
    Engine::Ref<Engine::GameObject> m_IntroDecorations;

    static void DescribeFields(Engine::FieldTable<EndlessRunnerIntroState>& f);

private:
    void OnIntroStopped(Engine::Director* director);
    void OnLoadingScreenHidden();
    void EndIntro();
    void AttachCarToStart();
    void DestroyTruck();
    void DestroyDecorations();
    void HookSkipButton(bool hook);
    /// Time scale 1 again (the intro's end, and any way out of the intro).
    void RestoreTimeScale();

    Engine::Ref<Engine::Animator> m_TrundaxAnimator;
    std::shared_ptr<Engine::AudioClip> m_IntroSound;  // stopped on a skip
    bool m_IsSkipping = false;
    bool m_SkipPanelShown = false;
    bool m_IsSlowed = false;
};

class EndlessRunnerOnboardingPopupState : public EndlessRunnerState {
public:
    static constexpr std::string_view ENDLESS_RUNNER_FTUX_COMPLETE = "ENDLESS_RUNNER_FTUX_COMPLETE";
    enum class eEndlessRunnerFTUXSteps {
        FTUX_SWIPE_LEFT = 0,
        FTUX_SWIPE_RIGHT = 1,
        FTUX_AVOID_OBSTACLE = 2,
        FTUX_UI_GAUGE = 3
    };
    static constexpr eEndlessRunnerFTUXSteps FTUX_STEPS[] = {
        eEndlessRunnerFTUXSteps::FTUX_SWIPE_LEFT, eEndlessRunnerFTUXSteps::FTUX_SWIPE_RIGHT,
        eEndlessRunnerFTUXSteps::FTUX_AVOID_OBSTACLE, eEndlessRunnerFTUXSteps::FTUX_UI_GAUGE};

    EndlessRunnerOnboardingPopupState() : EndlessRunnerState(eEndlessRunnerModeID::ONBOARDING_POPUP) {}
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CancelState() override;
    void CleanUp() override;
    void TriggerNextStep();
    void TriggerNextStepWithDelay(float delay);
    void OnCoinCollectedForUIGauge(PowerUpCoinEvent& event);
    ManualUpdateTimer& TriggerDelayTimer() { return m_TriggerDelayTimer; }
    int FTUXStep() const { return m_FTUXStep; }

    Engine::Ref<EndlessRunnerTrackSpawner> m_TrackSpawner;
    Engine::Ref<UI::UIPanel> m_UIPanel;

    static void DescribeFields(Engine::FieldTable<EndlessRunnerOnboardingPopupState>& f);

private:
    static bool IsOnboardingComplete();

    int m_FTUXStep = 0;
    ManualUpdateTimer m_TriggerDelayTimer;
};

class EndlessRunnerCountdownState : public EndlessRunnerState {
public:
    EndlessRunnerCountdownState() : EndlessRunnerState(eEndlessRunnerModeID::COUNTDOWN) {}
    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CancelState() override;
    void CleanUp() override;
    /// The countdown ended: the stage and the sounds resume, on to START.
    void OnCountdownDone();
    void DeviceBackButtonPause();

    Engine::Ref<EndlessRunnerTrackSpawner> m_TrackSpawner;
    Engine::Ref<Engine::Behaviour> m_Countdown;  // answers IModeCountdown
    Engine::Ref<EndlessRunner3LaneController> m_ThreeLaneController;
    bool m_StartEngine = true;

    static void DescribeFields(Engine::FieldTable<EndlessRunnerCountdownState>& f);

private:
    void Unhook();
};

class EndlessRunnerStartState : public EndlessRunnerState {
public:
    EndlessRunnerStartState() : EndlessRunnerState(eEndlessRunnerModeID::START) {}
    void StartState() override;

    static void DescribeFields(Engine::FieldTable<EndlessRunnerStartState>& f);
};

/// The runner's pause, as the shared pause popup drives it.
class EndlessRunnerPauseState : public EndlessRunnerState, public IPauseState {
public:
    EndlessRunnerPauseState() : EndlessRunnerState(eEndlessRunnerModeID::PAUSE) {}
    void StartState() override;
    /// Resumes through the countdown (the stage stays paused until it ends).
    void ResumePressed() override;
    /// Unpauses and closes the popup.
    void OnHomeButtonPressed() override;
    void UnPauseStage();
    void ResumeAudio();
    const std::string& BackButtonFlowAction() const override { return m_BackButtonFlowAction; }
    bool ShowHomeButton() const override { return m_ShowHomeButton; }
    GameSceneContext* Context() const override;

    std::string m_BackButtonFlowAction = "CLOSE";
    bool m_ShowHomeButton = true;

    static void DescribeFields(Engine::FieldTable<EndlessRunnerPauseState>& f);
};

class EndlessRunnerLoseState : public EndlessRunnerState {
public:
    EndlessRunnerLoseState() : EndlessRunnerState(eEndlessRunnerModeID::LOSE) {}
    void StartState() override;
    void CleanUp() override;

    Engine::Ref<EndlessRunner3LaneController> m_PlayerController;
    Engine::Ref<TrundaxJawUIController> m_JawUIController;
    Engine::Ref<Engine::Renderer> m_FullscreenFader;

    static void DescribeFields(Engine::FieldTable<EndlessRunnerLoseState>& f);

private:
    void OnFadeDone();
};

class EndlessRunnerGameOverState : public EndlessRunnerState {
public:
    static constexpr std::string_view TOTAL_NB_ENDLESS_RUNNER_COMPLETED = "TOTAL_NB_ENDLESS_RUNNER_COMPLETED";

    EndlessRunnerGameOverState() : EndlessRunnerState(eEndlessRunnerModeID::GAME_OVER) {}
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CancelState() override;
    void CleanUp() override;

    float m_EndGameDelayDuration = 2.0f;
    Engine::Ref<UI::UIPanel> m_ScorePanel;

    static void DescribeFields(Engine::FieldTable<EndlessRunnerGameOverState>& f);

private:
    void OnEndGameTimerDone();

    ManualUpdateTimer m_EndGameTimer;
};

}  // namespace Tamsel::Racing
