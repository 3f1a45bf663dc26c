// One tagged looping sound of the audio manager: an optional begin part
// played once, the loop part, and an optional end part played once when the
// sound stops. The sound owns nothing itself: its three sources live on the
// manager's object (or on a 3D handler) and are only steered from here.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/audio/AudioSource.h"

namespace Tamsel::Audio {

class LoopingSFX {
public:
    LoopingSFX(std::string tag, Engine::AudioSource* beginAudioSource, Engine::AudioSource* loopAudioSource,
               Engine::AudioSource* endAudioSource, float volume);

    std::string Tag;                                    // key in the manager's table
    Engine::Ref<Engine::AudioSource> BeginAudioSource;  // plays the begin clip once; may be null
    Engine::Ref<Engine::AudioSource> LoopAudioSource;   // plays the loop clip, looping
    Engine::Ref<Engine::AudioSource> EndAudioSource;    // plays the end clip once; may be null
    float Volume = 1.0f;                                // the volume asked for; restored after a mute
    /// Made while looping sounds were paused: it starts when they resume.
    bool IsStartPending = false;
    /// That pending start fades the loop part in.
    bool StartWithFadeIn = false;

    /// The begin part, then the loop part after the begin clip's length (or
    /// the loop part alone); nothing while either already plays.
    void Play();
    /// Stops the begin and loop parts and starts the end part.
    void Stop();
    /// Pauses every part that plays.
    void Pause();
    /// Plays again the first part (begin, loop, end) that is part-way through.
    void Resume();
    /// Volume 0 on every part.
    void Mute();
    /// Volume `Volume` on every part.
    void RestoreVolume();
    /// Stops every part.
    void Kill();
};

}  // namespace Tamsel::Audio
