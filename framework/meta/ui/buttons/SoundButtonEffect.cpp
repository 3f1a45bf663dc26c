/*
 * Each handler lets the base effect react first, then passes its own clip to one shared helper
 * that does the null checks and reaches the audio manager.
 */
#include "framework/meta/ui/buttons/SoundButtonEffect.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/audio/AudioManager.h"

namespace Tamsel::UI {

void SoundButtonEffect::Play(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (!clip) return;
    // The manager is looked up at each play rather than stored, so a sound asked for while there
    // is none is dropped, not queued.
    if (Audio::AudioManager* manager = Audio::AudioManager::Instance()) manager->PlayUISFX(clip, true);
}

void SoundButtonEffect::OnButtonPressed(Interfaces::ITUIButton* button) {
    TUIButtonEffect::OnButtonPressed(button);
    Play(_pressedSoundEffect);
}

void SoundButtonEffect::OnButtonReleased(Interfaces::ITUIButton* button) {
    TUIButtonEffect::OnButtonReleased(button);
    Play(_releasedSoundEffect);
}

void SoundButtonEffect::DescribeFields(Engine::FieldTable<SoundButtonEffect>& f) {
    f.Field("_pressedSoundEffect", &SoundButtonEffect::_pressedSoundEffect);
    f.Field("_releasedSoundEffect", &SoundButtonEffect::_releasedSoundEffect);
}

}  // namespace Tamsel::UI
