/*
 * Ties the payoff screen's life to its state machine, its telemetry report and a timer for the
 * jingle. Loading hands the flow parameters to the context, which does not start yet; opening
 * starts it and plays the jingle. Update drives the timer, whose end switches to the seasonal menu
 * music. Closing cancels the timer, and destruction cleans the context up.
 */
#include "game/stage/payoff/RacePayoffSceneView.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/audio/AudioManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/RXAudioManager.h"
#include "game/menus/SeasonalService.h"
#include "game/stage/payoff/RacePayoffContext.h"
#include "game/track_selection/StadiumStates.h"

namespace Tamsel::Racing {

void RacePayoffSceneView::DescribeFields(Engine::FieldTable<RacePayoffSceneView>& f) {
    f.Field("m_RacePayoffContext", &RacePayoffSceneView::m_RacePayoffContext);
    f.Field("m_BuilderModeLoadingScreen", &RacePayoffSceneView::m_BuilderModeLoadingScreen);
}

RacePayoffSceneView::RacePayoffSceneView() : m_JingleMusicTimer(0.0f, false) {}

RacePayoffSceneView* RacePayoffSceneView::Current() {
    if (Flow::FlowManager::IsInstanceNull()) return nullptr;
    return dynamic_cast<RacePayoffSceneView*>(Flow::FlowManager::Instance()->CurrentView());
}

void RacePayoffSceneView::OnViewLoaded(const ParameterDictionary& parameters) {
    Flow::View::OnViewLoaded(parameters);
    StadiumMarketingState::HasTriggeredRacePayoff = true;
    if (RacePayoffContext* context = m_RacePayoffContext.get()) context->Initialize(parameters);
    m_RacePayoffTelemetry = std::make_unique<RacePayoffTelemetry>(this);
    // The action is set through the class and not on the new report, so it is cleared for each
    // screen that loads.
    RacePayoffTelemetry::SetSelectedAction(RacePayoffTelemetry::RacePayoffAction::NONE);
    m_JingleMusicTimer.SetIsHandlingPauseManager(true);
    m_JingleMusicTimer.OnDone = [] { SeasonalService::PlaySeasonalMainMenuMusic(); };
}

void RacePayoffSceneView::OpenView(const ParameterDictionary& parameters) {
    Flow::View::OpenView(parameters);
    if (RacePayoffContext* context = m_RacePayoffContext.get()) context->StartContext();
    if (Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance()) {
        audio->SetMusicAsLooping(false);
        audio->PlayMusic(JINGLE_MUSIC, false);
    }
    const std::shared_ptr<Engine::AudioClip> clip = RXAudioManager::GetMusicClip(JINGLE_MUSIC);
    // The timer runs for the clip's own length; a missing clip starts it with 0 seconds.
    m_JingleMusicTimer.Start(clip ? clip->length() : 0.0f);
}

void RacePayoffSceneView::Update() { m_JingleMusicTimer.Update(); }

void RacePayoffSceneView::CloseView(const ParameterDictionary& parameters) {
    m_JingleMusicTimer.Stop();
    // Without its callback the timer cannot change the music after the screen has closed.
    m_JingleMusicTimer.OnDone = nullptr;
    Flow::View::CloseView(parameters);
}

void RacePayoffSceneView::OnDestroy() {
    // Cleared here as well, for a view destroyed without being closed.
    m_JingleMusicTimer.OnDone = nullptr;
    if (RacePayoffContext* context = m_RacePayoffContext.get()) context->Cleanup();
    Flow::View::OnDestroy();
}

}  // namespace Tamsel::Racing
