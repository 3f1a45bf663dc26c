/*
 * Steers up to three audio sources as one sound, with each part allowed to be absent. Play chains
 * the begin part into the loop by a delay, and Stop hands over to the end part. The sound keeps no
 * playing state of its own: each call looks at the sources afresh.
 */
#include "framework/audio/LoopingSFX.h"

#include <utility>

namespace Tamsel::Audio {

LoopingSFX::LoopingSFX(std::string tag, Engine::AudioSource* beginAudioSource, Engine::AudioSource* loopAudioSource,
                       Engine::AudioSource* endAudioSource, float volume)
    : Tag(std::move(tag)),
      BeginAudioSource(beginAudioSource),
      LoopAudioSource(loopAudioSource),
      EndAudioSource(endAudioSource),
      Volume(volume) {}

void LoopingSFX::Play() {
    Engine::AudioSource* begin = BeginAudioSource.get();
    Engine::AudioSource* loop = LoopAudioSource.get();
    if (begin == nullptr) {
        if (loop != nullptr) loop->Play();
        return;
    }
    // A repeated Play must not restart the begin part or schedule the loop anew.
    if (begin->isPlaying() || (loop != nullptr && loop->isPlaying())) return;
    begin->Play();
    // The delay lines the loop up with the end of the begin clip: a 1.5 second clip starts the
    // loop 1.5 seconds from now.
    if (loop != nullptr) loop->PlayDelayed(begin->clip() ? begin->clip()->length() : 0.0f);
}

void LoopingSFX::Stop() {
    if (Engine::AudioSource* begin = BeginAudioSource.get(); begin && begin->isPlaying()) begin->Stop();
    if (Engine::AudioSource* loop = LoopAudioSource.get(); loop && loop->isPlaying()) loop->Stop();
    // The end part starts even if neither other part was playing; Kill is the way to silence the
    // sound without it.
    if (Engine::AudioSource* end = EndAudioSource.get(); end && !end->isPlaying()) end->Play();
}

void LoopingSFX::Pause() {
    for (Engine::AudioSource* source : {BeginAudioSource.get(), LoopAudioSource.get(), EndAudioSource.get()})
        if (source != nullptr && source->isPlaying()) source->Pause();
}

void LoopingSFX::Resume() {
    for (Engine::AudioSource* source : {BeginAudioSource.get(), LoopAudioSource.get(), EndAudioSource.get()}) {
        // A position above 0 marks the part to continue. With begin at 0 and loop at 48000
        // samples, the loop plays and the end part is not looked at.
        if (source != nullptr && source->timeSamples() > 0) {
            source->Play();
            return;
        }
    }
}

void LoopingSFX::Mute() {
    for (Engine::AudioSource* source : {BeginAudioSource.get(), LoopAudioSource.get(), EndAudioSource.get()})
        if (source != nullptr) source->setVolume(0.0f);
}

void LoopingSFX::RestoreVolume() {
    for (Engine::AudioSource* source : {BeginAudioSource.get(), LoopAudioSource.get(), EndAudioSource.get()})
        if (source != nullptr) source->setVolume(Volume);
}

void LoopingSFX::Kill() {
    for (Engine::AudioSource* source : {BeginAudioSource.get(), LoopAudioSource.get(), EndAudioSource.get()})
        if (source != nullptr) source->Stop();
}

}  // namespace Tamsel::Audio
