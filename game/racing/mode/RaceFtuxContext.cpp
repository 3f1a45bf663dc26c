/*
 * Steers the onboarding machine from the race's own state changes. While initialised, the context
 * listens for the race's change events and hands them to a virtual handler, where the puzzle and
 * challenge races pick a lesson. The choice depends on two things: the race state just entered and
 * the saved onboarding step. The lesson states test the same step when they start, so the step has
 * to be right before a state is entered.
 */
#include "game/racing/mode/RaceFtuxContext.h"

#include <limits>

#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/VOController.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RacingModeContextChangeStateEvent.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/racing/PlayerEvaluationData.h"
#include "game/racing/PlayerEvaluationHandler.h"
#include "game/racing/RacingModeContext.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, "ONBOARDING_VSRACE_LAUNCH_RESTART");

using Steps = RaceFtuxSteps;
using Utilities::GameEventDispatcher;

void RaceFtuxContext::Initialize(const ParameterDictionary& parameters) {
    m_FtuxController = RacingServices::Get<IFtuxProgress>();
    // The flag keeps a repeated Initialize from adding the handler twice, and lets StopListening
    // be called when nothing was added.
    if (!m_IsListening) {
        GameEventDispatcher::AddEventHandler<RacingModeContextChangeStateEvent>(
            {this, &RaceFtuxContext::HandleRacingContextChangeState});
        m_IsListening = true;
    }
    MachineContext::Initialize(parameters);
}

void RaceFtuxContext::Cleanup() {
    // The machine is cleaned up first, while its states can still reach the onboarding through
    // this context.
    MachineContext::Cleanup();
    m_FtuxController = nullptr;
    StopListening();
}

void RaceFtuxContext::StopListening() {
    if (!m_IsListening) return;
    GameEventDispatcher::RemoveEventHandler<RacingModeContextChangeStateEvent>(
        {this, &RaceFtuxContext::HandleRacingContextChangeState});
    m_IsListening = false;
}

int RaceFtuxContext::Step() const {
    // Without onboarding the step is the largest int, so it equals no lesson's step and no lesson
    // is chosen by an equality test.
    return m_FtuxController != nullptr ? m_FtuxController->CurrentFtuxStepNumber() : std::numeric_limits<int>::max();
}

void RaceFtuxContext::SetStep(int step) const {
    if (m_FtuxController != nullptr) m_FtuxController->SetCurrentFtuxStepNumber(step);
}

void RaceFtuxContext::DescribeFields(Engine::FieldTable<RaceFtuxContext>& fields) { (void)fields; }

// --- The first puzzle race ------------------------------------------------------------------

void PuzzleRaceFtuxContext::Initialize(const ParameterDictionary& parameters) {
    // Fetched ahead of the base call because Step and SetStep need it now. The step must move from
    // 40 to 41 before the base initialises the machine, whose states test for 41.
    m_FtuxController = RacingServices::Get<IFtuxProgress>();
    if (Step() == Steps::CHALLENGE_SELECTION_FIRST_PUZZLE) SetStep(Steps::FIRST_PUZZLE_RACE_LAUNCHER_FTUX);
    RaceFtuxContext::Initialize(parameters);
}

void PuzzleRaceFtuxContext::OnRacingContextChangeState(RacingModeContextChangeStateEvent& event) {
    const std::string& state = event.NewStateID();
    if (state == eRacingModeStateID::COUNTDOWN) {
        TrySetState(eRaceFtuxStateID::PUZZLE_RACE_LAUNCHER_FTUX.Value());
    } else if (state == eRacingModeStateID::START) {
        // The step is set before the state is entered, because the acceleration state ends itself
        // at once unless it finds 42. After this branch the step is no longer 41, and the test for
        // 51 below fails as well.
        if (Step() == Steps::FIRST_PUZZLE_RACE_LAUNCHER_FTUX) {
            SetStep(Steps::FIRST_PUZZLE_RACE_ACCELERATION_FTUX);
            TrySetState(eRaceFtuxStateID::PUZZLE_RACE_ACCELERATION_FTUX.Value());
        }
        if (Step() == Steps::FIRST_CHALLENGE_RACE_LAUNCHER_FTUX) {
            SetStep(Steps::FIRST_CHALLENGE_RACE_BOOST_FTUX);
            TrySetState(eRaceFtuxStateID::PUZZLE_RACE_BOOST_FTUX.Value());
        }
    }
}

// --- The first challenge race ---------------------------------------------------------------

namespace {

// A missing link anywhere in the chain gives 0, which the caller treats as a weak launch.
float LaunchRatio() {
    auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    auto* race = wrapper != nullptr ? wrapper->GetGameSceneContext<RacingModeContext>() : nullptr;
    PlayerEvaluationHandler* evaluation = race != nullptr ? race->GetPlayerEvaluationHandler() : nullptr;
    const PlayerEvaluationData* data = evaluation != nullptr ? evaluation->CurrentPlayerEvaluationData() : nullptr;
    return data != nullptr ? data->m_InitialBoostPercentage : 0.0f;
}

}  // namespace

void VersusRaceFtuxContext::OnRacingContextChangeState(RacingModeContextChangeStateEvent& event) {
    const std::string& state = event.NewStateID();
    if (state == eRacingModeStateID::COUNTDOWN) {
        if (Step() == Steps::CHALLENGE_SELECTION_FIRST_CHALLENGE_RACE)
            TrySetState(eRaceFtuxStateID::RACE_LAUNCHER_FTUX.Value());
    } else if (state == eRacingModeStateID::START && Step() == Steps::FIRST_CHALLENGE_RACE_LAUNCHER_FTUX) {
        // A ratio of exactly 0.5 is a success; 0.49 goes on to the acceleration lesson. On success
        // the step is left at 51, because the success state looks for 51 and moves it to 52
        // itself.
        if (LaunchRatio() >= HALF_BOOST_PERCENTAGE) {
            TrySetState(eRaceFtuxStateID::RACE_SUCCESS_LAUNCH_FTUX.Value());
            return;
        }
        VOController::PlayVoiceOver("ONBOARDING_VSRACE_LAUNCH_RESTART");
        // The acceleration state teaches only at step 52, so the step changes first.
        SetStep(Steps::FIRST_CHALLENGE_RACE_ACCELERATION_FTUX);
        TrySetState(eRaceFtuxStateID::RACE_ACCELERATION_FTUX.Value());
    }
}

}  // namespace Tamsel::Racing
