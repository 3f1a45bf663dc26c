// Records the master mix that the mixer renders each frame: in memory (the
// test hook: the float samples, interleaved stereo) or to a WAV file (16-bit
// PCM at the output rate, stereo), which Stop writes whole: the bytes are
// written beside the target and renamed over it, so a file is complete or
// absent. The headless app's --audio-capture option uses it.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {

class AudioCapture {
public:
    /// Starts recording in memory (any recording before is dropped).
    static void Start();
    /// Starts recording for a WAV file at `path` (written by Stop).
    static void Start(const std::filesystem::path& path);
    static bool isCapturing();
    /// The samples recorded in memory so far (interleaved stereo).
    static const std::vector<float>& Samples();
    /// Frames recorded since Start.
    static long long Frames();
    /// Ends the recording; a file recording is written now. False (logged)
    /// when the file could not be written.
    static bool Stop();

    /// The mixer's hand-over of one rendered block (engine use).
    static void Append(const float* samples, long long frames, int sampleRate);
    /// Drops a recording without writing it (engine reset).
    static void Reset();
};

}  // namespace Engine
