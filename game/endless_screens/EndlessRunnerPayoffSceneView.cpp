/*
 * Drives the payoff view through its life: loading fetches the run and prepares the content and
 * the timer, opening plays the jingle and shows the score, closing undoes both. The timer stands
 * in for an end-of-music signal, and it moves only through Update.
 */
#include "game/endless_screens/EndlessRunnerPayoffSceneView.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/audio/AudioManager.h"
#include "game/audio/RXAudioManager.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless_screens/EndlessRunnerPayoffUIManager.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/menus/SeasonalService.h"

namespace Tamsel::Racing {

EndlessRunnerPayoffSceneView::EndlessRunnerPayoffSceneView() : m_JingleMusicTimer(0.0f, false) {}

void EndlessRunnerPayoffSceneView::DescribeFields(Engine::FieldTable<EndlessRunnerPayoffSceneView>& f) {
    f.Field("m_EndlessRunnerPayoffUIManager", &EndlessRunnerPayoffSceneView::m_EndlessRunnerPayoffUIManager);
}

// Everything OnViewOpened uses is made here, so loading has to come before opening.
void EndlessRunnerPayoffSceneView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    m_Context = GameSceneContextWrapperService::SceneContextAs<EndlessRunnerContext>();
    m_Telemetry = std::make_unique<Events::EndlessRunnerTelemetry>(this);
    if (EndlessRunnerPayoffUIManager* manager = m_EndlessRunnerPayoffUIManager.get()) manager->Initialize();
    m_JingleMusicTimer.SetIsHandlingPauseManager(true);
    m_JingleMusicTimer.OnDone = [this] { RestartMusicMenuIntro(); };
    Flow::View::OnViewLoaded(parameters);
}

void EndlessRunnerPayoffSceneView::OnViewOpened() {
    Flow::View::OnViewOpened();
    if (!Tamsel::Audio::AudioManager::IsInstanceNull()) {
        Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
        audio->SetMusicAsLooping(false);
        audio->PlayMusic(JINGLE_MUSIC, false);
    }
    // The timer runs for the clip's length, so a jingle of 8 seconds hands over to the menu music
    // after 8 seconds. Without a clip the length is 0.
    const std::shared_ptr<Engine::AudioClip> clip = RXAudioManager::GetMusicClip(JINGLE_MUSIC);
    m_JingleMusicTimer.Start(clip ? clip->length() : 0.0f);
    // Without an endless context the screen shows a score of 0.
    if (EndlessRunnerPayoffUIManager* manager = m_EndlessRunnerPayoffUIManager.get())
        manager->UpdateScoreUI(m_Context != nullptr ? m_Context->Score() : 0);
    if (m_Telemetry != nullptr) m_Telemetry->SendTelemetry();
}

void EndlessRunnerPayoffSceneView::RestartMusicMenuIntro() { SeasonalService::PlaySeasonalMainMenuMusic(); }

void EndlessRunnerPayoffSceneView::OnViewClosed() {
    if (EndlessRunnerPayoffUIManager* manager = m_EndlessRunnerPayoffUIManager.get()) manager->CleanUp();
    m_JingleMusicTimer.Stop();
    // The callback holds this view, so it is dropped along with the timer.
    m_JingleMusicTimer.OnDone = nullptr;
    // Released only after the manager is cleaned up and the timer stopped; the telemetry object,
    // which was given this view, goes before the base class closes it.
    m_Context.reset();
    m_Telemetry.reset();
    Flow::View::OnViewClosed();
}

}  // namespace Tamsel::Racing
