/*
 * Turns a race screen into a puzzle one by changing the race's states and UI: the pause buttons
 * and the countdown are switched off, and the intro is skipped as soon as it reports its start.
 * The intro handler is added on loading and removed in Cleanup.
 */
#include "game/stage/PuzzleRaceSceneView.h"

#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/racing/hud/RaceModeUI.h"

namespace Tamsel::Racing {

namespace {

// Asks the wrapper service directly, so the race can be found without going through
// GetRacingModeContext.
RacingModeContext* SceneRace() {
    auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    return wrapper != nullptr ? wrapper->GetGameSceneContext<RacingModeContext>() : nullptr;
}

}  // namespace

RacingModeIntroState* PuzzleRaceSceneView::IntroState() const {
    const RacingModeContext* context = GetRacingModeContext();
    // The cast also yields null when the INTRO state is absent or of another type.
    return context != nullptr ? dynamic_cast<RacingModeIntroState*>(context->GetState(eRacingModeStateID::INTRO))
                              : nullptr;
}

void PuzzleRaceSceneView::OnViewLoaded(const ParameterDictionary& parameters) {
    // Done before the base class loads, so the handler and switches are in place for whatever the
    // base starts.
    if (RacingModeContext* context = SceneRace()) {
        if (auto* intro = dynamic_cast<RacingModeIntroState*>(context->GetState(eRacingModeStateID::INTRO)))
            intro->IntroStateStarted().Add({this, &PuzzleRaceSceneView::OnIntroStateStarted});
        if (RaceModeUI* ui = context->GetRaceModeUI()) {
            ui->SetEnablePauseButtonDuringRace(false);
            ui->SetPauseButtonsActive(false);
        }
        if (auto* countdown = dynamic_cast<RacingModeCountdownState*>(context->GetState(eRacingModeStateID::COUNTDOWN)))
            countdown->SetEnableCountdownDuringRace(false);
    }
    RaceSceneView::OnViewLoaded(parameters);
}

void PuzzleRaceSceneView::OnIntroStateStarted() {
    if (RacingModeIntroState* intro = IntroState()) intro->TriggerSkipIntro();
}

void PuzzleRaceSceneView::Cleanup() {
    // Looked up before the base cleanup, in case the context can no longer be reached afterwards;
    // the wrapper service is the second try.
    RacingModeIntroState* intro = IntroState();
    RaceSceneView::Cleanup();
    if (intro == nullptr) {
        if (RacingModeContext* context = SceneRace())
            intro = dynamic_cast<RacingModeIntroState*>(context->GetState(eRacingModeStateID::INTRO));
    }
    if (intro != nullptr) intro->IntroStateStarted().Remove({this, &PuzzleRaceSceneView::OnIntroStateStarted});
}

}  // namespace Tamsel::Racing
