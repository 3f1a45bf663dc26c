// The endless runner's mode context and its states.
// Stand-in: the runner's tiles, score, meter, configuration and onboarding.
// The back button drives the intro, countdown, play and pause states.
#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "framework/flow_ui/views/View.h"
#include "game/endless/EndlessRunnerCamera.h"
#include "game/framework/backbutton/BackButtonScreenView.h"
#include "game/framework/backbutton/GameSceneBackButtonService.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/states/IPauseState.h"
#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing {

/// The endless runner's state ids.
struct eEndlessRunnerModeID {
    static constexpr std::string_view INTRO = "INTRO";
    static constexpr std::string_view ONBOARDING_POPUP = "ONBOARDING_POPUP";
    static constexpr std::string_view COUNTDOWN = "COUNTDOWN";
    static constexpr std::string_view PLAY = "PLAY";
    static constexpr std::string_view PAUSE = "PAUSE";
    static constexpr std::string_view PAYOFF = "PAYOFF";
};

/// The runner's tuning values that its lanes and pickups read ("EndlessRunner").
struct EndlessRunnerConfiguration {
    float ShieldDuration = 15.0f;  // seconds a shield pickup lasts
    float MagnetDuration = 10.0f;  // seconds a magnet pickup lasts
    // Segments of each difficulty stage beyond its first (the track's pacing).
    int VeryEasySegmentsCount = 2;
    int EasySegmentsCount = 3;
    int MediumSegmentsCount = 3;
    int HardSegmentsCount = 4;
    int VeryHardSegmentsCount = 5;
};

class EndlessRunnerContext : public GameSceneContext {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::EndlessRunnerModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override {
        return eServiceCleanUpPriority::EndlessRunnerModeContext;
    }
    bool IsEndlessRunnerMode() const override { return true; }

    /// Restarts the run in place (the pause menu's confirmed restart).
    virtual void PrepareRestart() { ++m_RestartsPrepared; }
    int RestartsPrepared() const { return m_RestartsPrepared; }

    const EndlessRunnerConfiguration& Configuration() const { return m_Configuration; }
    /// The mode's current state is the one of that id.
    bool IsInState(std::string_view id) const {
        const MachineState* state = CurrentState();
        return state != nullptr && state->StateID() == id;
    }

    EndlessRunnerConfiguration m_Configuration;
    Engine::Ref<EndlessRunnerCamera> m_ChaseCamera;  // the chase camera, with the swipe detector under it
    int TotalPowerUps = 0;                           // power-ups (not coins) collected in the run
    int m_TimesRestarted = 0;                        // restarts from the pause menu, for the telemetry
    std::string m_ExitReason;                        // why the last run ended, for the telemetry

private:
    int m_RestartsPrepared = 0;
};

/// A runner state with its id.
class EndlessRunnerState : public MachineState {
protected:
    explicit EndlessRunnerState(std::string_view id) { SetStateID(id); }
    /// Switches the context to `id` when it has that state.
    void SwitchTo(std::string_view id);
};

class EndlessRunnerIntroState : public EndlessRunnerState {
public:
    EndlessRunnerIntroState() : EndlessRunnerState(eEndlessRunnerModeID::INTRO) {}
    /// As the skip button: on to the countdown.
    void DeviceBackButtonSkip() { SwitchTo(eEndlessRunnerModeID::COUNTDOWN); }
};

class EndlessRunnerCountdownState : public EndlessRunnerState {
public:
    EndlessRunnerCountdownState() : EndlessRunnerState(eEndlessRunnerModeID::COUNTDOWN) {}
    /// Pauses from the countdown.
    void DeviceBackButtonPause() { SwitchTo(eEndlessRunnerModeID::PAUSE); }
};

class EndlessRunnerPlayState : public EndlessRunnerState {
public:
    EndlessRunnerPlayState() : EndlessRunnerState(eEndlessRunnerModeID::PLAY) {}
    /// As the pause button: pauses.
    void DeviceBackButtonPause() { SwitchTo(eEndlessRunnerModeID::PAUSE); }
};

/// The runner's pause, as the shared pause popup drives it.
class EndlessRunnerPauseState : public EndlessRunnerState, public IPauseState {
public:
    EndlessRunnerPauseState() : EndlessRunnerState(eEndlessRunnerModeID::PAUSE) {}
    /// Resumes: back to the countdown.
    void ResumePressed() override { SwitchTo(eEndlessRunnerModeID::COUNTDOWN); }
    const std::string& BackButtonFlowAction() const override { return m_BackButtonFlowAction; }
    /// Closes the popup.
    void OnHomeButtonPressed() override;
    GameSceneContext* Context() const override;

    std::string m_BackButtonFlowAction = "CLOSE";
};

}  // namespace Tamsel::Racing
