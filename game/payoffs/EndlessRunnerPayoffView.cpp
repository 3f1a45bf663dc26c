/*
 * Runs the payoff screen from load to close. Loading starts a timer as long as the jingle, sends
 * one telemetry event for the mode being played, then hands the wheel count to the payoff in the
 * scene. Update ticks the timer, whose end switches to the menu music. Closing stops the timer
 * before the payoff is cleaned up.
 */
#include "game/payoffs/EndlessRunnerPayoffView.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/RXAudioManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/menus/SeasonalService.h"
#include "game/payoffs/PayoffOnboardingStep.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace Tamsel::Racing {

void EndlessRunnerPayoffView::DescribeFields(Engine::FieldTable<EndlessRunnerPayoffView>& f) {
    f.Field("m_ChallengeClearedPayoff", &EndlessRunnerPayoffView::m_ChallengeClearedPayoff);
}

EndlessRunnerPayoffView::EndlessRunnerPayoffView() : m_JingleTimer(0.0f, false) {}

void EndlessRunnerPayoffView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    m_JingleTimer.OnDone = [] { SeasonalService::PlaySeasonalMainMenuMusic(); };
    const std::shared_ptr<Engine::AudioClip> clip = RXAudioManager::GetMusicClip(JINGLE_MUSIC);
    // A missing clip counts as length 0.
    m_JingleTimer.Start(clip ? clip->length() : 0.0f);
    if (auto* challenge = FindTelemetryTracker<ChallengeTelemetryTracker>()) {
        if (GameSceneContextWrapperService::SceneIs(&GameSceneContext::IsEndlessRunnerMode))
            challenge->SendEndlessRunnerEvent(false, false);
        else if (GameSceneContextWrapperService::SceneIs(&GameSceneContext::IsMonsterTruckStadiumMode))
            challenge->SendMonsterTruckEvent(false, false);
    }
    // Null means the parameter is absent, which differs from a count of 0: zero still goes through
    // Initialize, while an absent count only waits for a tap.
    const int* wheels =
        Flow::FindParameter<int>(parameters, GameConstants::FlowManagerConstants::Parameters::TOTAL_RED_WHEELS);
    // Without a payoff set in the scene, the onboarding step and the base class's loading below
    // still run.
    if (EndlessRunnerPayoff* payoff = ChallengeClearedPayoff()) {
        if (wheels != nullptr) {
            payoff->Initialize(*wheels);
        } else {
            Debugging::Detamsel::LogWarning(
                "Payoff", "The red-wheel payoff opened without TOTAL_RED_WHEELS: nothing to place; a tap leaves.",
                this);
            payoff->WaitForTapToLeave();
        }
    }
    PayoffOnboardingStep::Advance();
    // Opened over a race, the race's own sounds stop.
    if (auto* race = GameSceneContextWrapperService::SceneContextAs<IRaceModeQueries>()) race->StopRaceSFX();
    BackButtonScreenView<PayoffBackButtonService>::OnViewLoaded(parameters);
}

void EndlessRunnerPayoffView::OnViewClosed() {
    m_JingleTimer.Stop();
    // Dropping the callback keeps this timer from starting the menu music after the screen has
    // closed early.
    m_JingleTimer.OnDone = nullptr;
    if (EndlessRunnerPayoff* payoff = ChallengeClearedPayoff()) payoff->CleanUp();
    BackButtonScreenView<PayoffBackButtonService>::OnViewClosed();
}

}  // namespace Tamsel::Racing
