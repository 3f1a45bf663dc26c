// A component beside an audio source that works on the source's sound: each
// frame that the source sounds, the mixer hands every enabled filter on the
// source's object (in component order) the frame's block of interleaved
// samples and its channel count, before the source's volume, distance and
// pan are applied. Called on the main thread, in frame order, so a run
// repeats exactly. The low-pass filter is one; code above the engine adds its own.
#pragma once

#include <span>

namespace Engine {

class IAudioFilter {
public:
    virtual ~IAudioFilter() = default;
    /// Changes the block in place. `data` holds data.size() / channels frames.
    virtual void OnAudioFilterRead(std::span<float> data, int channels) = 0;
};

}  // namespace Engine
