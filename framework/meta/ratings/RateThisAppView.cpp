/*
 * Hides the stars of a rating screen and keeps voice-overs paused while it is open. OpenView
 * records in _voiceoversEnableOnPause whether it paused them, and CloseView relies on that record.
 */
#include "framework/meta/ratings/RateThisAppView.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/voiceovers/VoiceoverManager.h"
#include "framework/meta/ui/buttons/TUIButton.h"

namespace Tamsel::Meta {

void RateThisAppView::Awake() {
    View::Awake();
    // The message moves only when there is a stars container to hide; otherwise it stays where the
    // layout put it.
    if (Engine::GameObject* stars = _starsContainer.get()) {
        stars->SetActive(false);
        if (Engine::GameObject* message = _message.get()) message->transform()->setPosition(_newPosition);
    }
}

void RateThisAppView::OpenView(const Flow::ParameterDictionary& parameters) {
    View::OpenView(parameters);
    Audio::AudioManager* audio = Audio::AudioManager::Instance();
    // Set afresh at each opening; without an audio manager it is false and nothing is paused.
    _voiceoversEnableOnPause = audio != nullptr && audio->IsVOEnabled;
    if (!_voiceoversEnableOnPause) return;
    audio->PauseVOSFX();
    if (auto* voiceovers = Audio::Voiceovers::VoiceoverManager::Instance()) voiceovers->Pause();
}

void RateThisAppView::CloseView(const Flow::ParameterDictionary& parameters) {
    View::CloseView(parameters);
    // Tests the recorded value and not the present setting, so the resume still matches the pause
    // if voice-overs were switched meanwhile.
    if (!_voiceoversEnableOnPause) return;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->ResumeVOSFX();
    if (auto* voiceovers = Audio::Voiceovers::VoiceoverManager::Instance()) voiceovers->Resume();
}

void RateThisAppView::DescribeFields(Engine::FieldTable<RateThisAppView>& f) {
    f.Field("StarsContainer", &RateThisAppView::_starsContainer);
    f.Field("Message", &RateThisAppView::_message);
    f.Field("NewPosition", &RateThisAppView::_newPosition);
    f.Field("RemindLater", &RateThisAppView::_remindLater);
}

}  // namespace Tamsel::Meta
