// The arguments of the audio manager's volume fades and of its music ducking.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/audio/AudioSource.h"

namespace Tamsel::Audio {

/// One fade of a source from one volume to another over the fade time.
struct AudioFadeParams {
    std::string Tag;                          // the looping sound's tag; empty for music
    Engine::Ref<Engine::AudioSource> Source;  // the source to fade
    float InitialVolume = 0.0f;
    float EndVolume = 0.0f;
    /// Fade-out: stop the source and clear its clip at the end (else pause it).
    /// Fade-in: start the clip as a one-shot play (else as a normal play).
    bool StopOnEnd = false;
    /// Seconds the fade lasts, kept from its start; 0 follows the manager's
    /// fade time frame by frame (the music fades).
    float Duration = 0.0f;
};

/// The ducking of the music now running.
struct DuckMusicParams {
    float InitialVolume = 0.0f;          // the volume to return to
    float TransitionTime = 0.0f;         // seconds of each ramp
    float DuckedTime = 0.0f;             // seconds held at the ducked volume
    float DuckedVolume = 0.0f;           // the lowered volume
    float VolumeChangePerSecond = 0.0f;  // speed of the ramps
};

}  // namespace Tamsel::Audio
