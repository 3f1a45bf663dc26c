/*
 * Shows a popup whose panel, video and voice-over start independently, so a missing or failing
 * video does not hold up the rest. OnViewOpened subscribes to the screen button and to the
 * player's two preparation results, and whichever result arrives first removes both video
 * handlers. The button handler hides the panel and asks the flow to close. OnDestroy removes
 * whatever is still subscribed.
 */
#include "game/cars/MultiplayerOnboardingPopupView.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/device/videos/VideoResource.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/VOController.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Voiceover, MultiplayerOnboardingPopupView::POPUP_VOICEOVER);

void MultiplayerOnboardingPopupView::OnViewOpened() {
    Flow::View::OnViewOpened();
    if (EliteUIPanel* panel = m_UIPanel.get()) panel->Show(false, true);
    if (UI::UIButton* button = m_ScreenButton.get())
        button->ButtonFiredResponse.Add({this, &MultiplayerOnboardingPopupView::OnScreenButtonFired});
    // Both a player and a resource are needed; without either, no handler is added and
    // m_VideoPlayed stays false.
    if (Videos::TamselVideoPlayer* player = m_VideoPlayer.get(); player != nullptr && m_VideoResource) {
        // Handlers go on before Prepare, so a result reported during that call is not missed.
        player->PrepareCompleted.Add({this, &MultiplayerOnboardingPopupView::OnVideoPrepared});
        player->ErrorReceived.Add({this, &MultiplayerOnboardingPopupView::OnVideoError});
        player->Prepare(m_VideoResource);
    }
    VOController::PlayVoiceOver(POPUP_VOICEOVER, {}, VOController::DEFAULT_TIMER_DELAY);
}

// Unsubscribes first, so one preparation starts playback at most once and a later player error no
// longer reaches this view.
void MultiplayerOnboardingPopupView::OnVideoPrepared(Videos::Assets::VideoResource* /*resource*/) {
    StopListeningToVideo();
    if (Videos::TamselVideoPlayer* player = m_VideoPlayer.get()) {
        player->Play(m_VideoResource);
        m_VideoPlayed = true;
    }
}

void MultiplayerOnboardingPopupView::OnVideoError(Videos::Assets::VideoResource* /*resource*/,
                                                  Videos::VideoPlayerErrorType /*error*/) {
    StopListeningToVideo();
    // The panel and its button are left alone, so the popup can still be closed normally.
    if (Videos::TamselVideoPlayer* player = m_VideoPlayer.get()) player->Stop();
    Debugging::Detamsel::LogWarning("MultiplayerOnboardingPopupView",
                                    "The two-player video cannot be played; the popup shows without it");
}

void MultiplayerOnboardingPopupView::OnScreenButtonFired() {
    // Removed first so that a second press during the hide animation does not trigger CLOSE again.
    StopListeningToButton();
    // A preparation finishing after the press would otherwise start the video on a closing panel.
    StopListeningToVideo();
    if (EliteUIPanel* panel = m_UIPanel.get()) panel->Hide(false, true);
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction("CLOSE");
}

// Called from both video results, the button and OnDestroy, so it often runs when the handlers are
// already gone.
void MultiplayerOnboardingPopupView::StopListeningToVideo() {
    if (Videos::TamselVideoPlayer* player = m_VideoPlayer.get()) {
        player->PrepareCompleted.Remove({this, &MultiplayerOnboardingPopupView::OnVideoPrepared});
        player->ErrorReceived.Remove({this, &MultiplayerOnboardingPopupView::OnVideoError});
    }
}

void MultiplayerOnboardingPopupView::StopListeningToButton() {
    if (UI::UIButton* button = m_ScreenButton.get())
        button->ButtonFiredResponse.Remove({this, &MultiplayerOnboardingPopupView::OnScreenButtonFired});
}

void MultiplayerOnboardingPopupView::OnDestroy() {
    // Covers a view destroyed without its button being pressed; the handlers hold a raw this and
    // must not outlive it.
    StopListeningToButton();
    StopListeningToVideo();
    Flow::View::OnDestroy();
}

void MultiplayerOnboardingPopupView::DescribeFields(Engine::FieldTable<MultiplayerOnboardingPopupView>& f) {
    f.Field("m_VideoResource", &MultiplayerOnboardingPopupView::m_VideoResource);
    f.Field("m_VideoPlayer", &MultiplayerOnboardingPopupView::m_VideoPlayer);
    f.Field("m_UIPanel", &MultiplayerOnboardingPopupView::m_UIPanel);
    f.Field("m_ScreenButton", &MultiplayerOnboardingPopupView::m_ScreenButton);
}

}  // namespace Tamsel::Racing
