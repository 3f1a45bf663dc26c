/*
 * Two building states of the puzzle scene share one rule here: the idle voice-over is held while
 * the help button waits for the onboarding tap. The onboarding state also drives the first
 * puzzle's prompts. StartState fetches the services, records the length of the valid path and
 * listens for crashes; each track change then compares the path with that length and may play the
 * race prompt or the completion line. The static flags on VOController decide whether a line has
 * been heard already, so they outlast a single state object. EndState and CleanUp both take the
 * crash handler off.
 */
#include "game/puzzles/PuzzleModePlayStates.h"

#include "game/audio/VOController.h"
#include "game/builder/BuilderModeContext.h"
#include "game/challenges/PuzzleTimer.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleCrashEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/puzzles/PuzzleHelpButton.h"
#include "game/puzzles/PuzzleHelpButtonVisual.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/puzzles/PuzzleModeUIManager.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

namespace {

using Ftux::eFtuxStepsType;
using SessionFlags = VOController::PerGameSessionFlags;

/// The puzzle's help button waits for the onboarding's first tap.
bool HelpButtonWaitsForTap(const BuilderModeContext* context) {
    // Each link may be missing: no context, another kind of interface, no button, no visual. Any
    // gap gives false, so the idle voice-over is then not held.
    const auto* ui =
        context != nullptr ? dynamic_cast<PuzzleModeUIManager*>(context->GetBuilderModeUIManager()) : nullptr;
    const PuzzleHelpButton* button = ui != nullptr ? ui->HelpButton() : nullptr;
    const PuzzleHelpButtonVisual* visual = button != nullptr ? button->ButtonVisual() : nullptr;
    return visual != nullptr && visual->FTUXWatingForUserTap();
}

}  // namespace

bool PuzzleModeFtuxPlayState::IsPuzzleIdleVOHeld() const { return HelpButtonWaitsForTap(CurrentBuilderModeContext()); }

bool PuzzleModePlayState::IsPuzzleIdleVOHeld() const { return HelpButtonWaitsForTap(CurrentBuilderModeContext()); }

const std::map<eFtuxStepsType, std::string_view>& PuzzleModeFtuxPlayState::FTUX_STEP_PUZZLE_COMPLETE_CTA_VO_NAME_MAP() {
    // Built on the first call and shared afterwards. A step without an entry gets no completion
    // line, because the caller looks it up with find.
    static const std::map<eFtuxStepsType, std::string_view> map{
        {eFtuxStepsType::CHALLENGE_SELECTION_FIRST_PUZZLE, "ONBOARDING_1ST_PUZZLE_COMPLETE_CTA"}};
    return map;
}

void PuzzleModeFtuxPlayState::StartState() {
    // The builder's start and the puzzle clock come before the onboarding check, so the clock is
    // started even when the state ends at once below.
    BuilderModePlayState::StartState();
    if (auto* puzzle = dynamic_cast<PuzzleModeContext*>(CurrentBuilderModeContext()))
        if (PuzzleTimer* timer = puzzle->GetPuzzleTimer()) timer->StartTimer();
    m_FtuxController = RacingServices::Get<FTUXController>();
    // A missing controller is treated like a completed onboarding. EndState may run here before
    // any crash handler was added; RemoveCrashHandler then returns without doing anything.
    if (m_FtuxController == nullptr || m_FtuxController->IsFtuxCompleted()) {
        EndState();
        return;
    }
    m_RaceConfigurationManager = RacingServices::Get<RaceConfigurationManager>();
    CacheInitialPathLength(false);
    // The flag keeps a second StartState without an EndState in between from registering the
    // handler twice, which would call OnVehicleCrash twice for each crash.
    if (!m_ListensForCrashes) {
        Utilities::GameEventDispatcher::AddEventHandler<VehicleCrashEvent>(
            {this, &PuzzleModeFtuxPlayState::OnVehicleCrash});
        m_ListensForCrashes = true;
    }
    BuilderModeContext* context = CurrentBuilderModeContext();
    auto* ui = context != nullptr ? dynamic_cast<PuzzleModeUIManager*>(context->GetBuilderModeUIManager()) : nullptr;
    // The back button's panel stays hidden during the onboarding: the help button takes its place.
    const PuzzleHelpButton* help = ui != nullptr ? ui->HelpButton() : nullptr;
    if (help != nullptr && help->ButtonVisual() != nullptr && ui->m_BackButton)
        help->ButtonVisual()->transform()->setPosition(ui->m_BackButton->transform()->position());
}

void PuzzleModeFtuxPlayState::CacheInitialPathLength(bool forceRefresh) {
    // A length of 1 or more is kept unless a refresh is forced; 0 means not known yet. Without a
    // valid path the value stays as it was, so a later track change tries again.
    if (m_InitialValidatedPathLength >= 1 && !forceRefresh) return;
    const RacePath* path =
        m_RaceConfigurationManager != nullptr ? m_RaceConfigurationManager->ValidRacePath() : nullptr;
    if (path != nullptr) m_InitialValidatedPathLength = static_cast<int>(path->TracksInPath().size());
}

void PuzzleModeFtuxPlayState::OnTrackConfigurationChanged(GridObject* gridObject, bool trackChanged) {
    BuilderModePlayState::OnTrackConfigurationChanged(gridObject, trackChanged);
    if (m_FtuxController == nullptr || m_RaceConfigurationManager == nullptr) return;
    // The baseline is settled before the comparison. With 5 pieces at the start, the prompt comes
    // at 7. If no path was valid until now and this one has 6 pieces, 6 becomes the baseline, and
    // this call cannot trigger the prompt because 6 is less than 8.
    CacheInitialPathLength(false);
    const RacePath* path = m_RaceConfigurationManager->ValidRacePath();
    if (!m_HasPlayedFirstTimeRaceButtonCTA && path != nullptr &&
        IsCurrentFtuxStep(eFtuxStepsType::CHALLENGE_SELECTION_FIRST_PUZZLE) &&
        static_cast<int>(path->TracksInPath().size()) >= m_InitialValidatedPathLength + RACE_CTA_EXTRA_PIECES) {
        m_HasPlayedFirstTimeRaceButtonCTA = true;
        if (BuilderModeContext* context = CurrentBuilderModeContext())
            if (BuilderModeUIManager* ui = context->GetBuilderModeUIManager()) ui->PlayRaceButtonCallToActionSequence();
        // The button sequence is limited by this state's own member, the spoken line by the
        // session flag: a new state object may animate the button again without repeating the
        // voice.
        if (!SessionFlags::s_FirstPuzzlePlayCTAVOPlayed) {
            VOController::PlayVoiceOver(FIRST_PUZZLE_PLAY_CTA_VO);
            SessionFlags::s_FirstPuzzlePlayCTAVOPlayed = true;
        }
    }
    if (m_RaceConfigurationManager->IsRaceValid() &&
        !VOController::PerBuilderModeSessionFlags::s_PuzzleCompletedCTAVOPlayed) {
        const auto& map = FTUX_STEP_PUZZLE_COMPLETE_CTA_VO_NAME_MAP();
        // The flag is set only when the current step has a line, so a valid race during a step
        // without one does not use up the completion voice-over.
        if (const auto found = map.find(m_FtuxController->CurrentFtuxStep()); found != map.end()) {
            VOController::PlayVoiceOver(found->second);
            VOController::PerBuilderModeSessionFlags::s_PuzzleCompletedCTAVOPlayed = true;
        }
    }
}

bool PuzzleModeFtuxPlayState::IsCurrentFtuxStep(eFtuxStepsType step) const {
    return m_FtuxController != nullptr && m_FtuxController->CurrentFtuxStep() == step;
}

void PuzzleModeFtuxPlayState::OnVehicleCrash(VehicleCrashEvent& /*gameEvent*/) {
    if (SessionFlags::s_FirstCarCrashVOPlayed) return;
    VOController::PlayVoiceOver(FIRST_PUZZLE_CAR_CRASH_VO);
    SessionFlags::s_FirstCarCrashVOPlayed = true;
}

void PuzzleModeFtuxPlayState::RemoveCrashHandler() {
    // EndState and CleanUp both come here, in either order, and the flag turns the second call
    // into a no-op. The handler is bound to this object, so it has to be gone before the object
    // is.
    if (!m_ListensForCrashes) return;
    Utilities::GameEventDispatcher::RemoveEventHandler<VehicleCrashEvent>(
        {this, &PuzzleModeFtuxPlayState::OnVehicleCrash});
    m_ListensForCrashes = false;
}

void PuzzleModeFtuxPlayState::EndState() {
    BuilderModePlayState::EndState();
    RemoveCrashHandler();
}

void PuzzleModeFtuxPlayState::CleanUp() {
    BuilderModePlayState::CleanUp();
    RemoveCrashHandler();
    // With these pointers cleared, a late track change gets the builder's handling only:
    // OnTrackConfigurationChanged returns at its null check.
    m_RaceConfigurationManager = nullptr;
    m_FtuxController = nullptr;
}

}  // namespace Tamsel::Racing
