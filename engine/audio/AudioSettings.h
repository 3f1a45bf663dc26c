// The audio system's global settings and its clock. The audio clock
// (dspTime) is a double in seconds that advances with the unscaled frame
// time (never the time scale), in whole samples of the output rate: during a
// frame it reads the first sample of the block the mixer renders at the end
// of that frame, so a start scheduled on it lands on its exact sample.
#pragma once

namespace Engine {

class AudioSettings {
public:
    static constexpr int kDefaultOutputSampleRate = 48000;
    /// The mixer renders stereo.
    static constexpr int kOutputChannels = 2;

    /// Seconds of the audio clock.
    static double dspTime();
    /// The clock in whole samples of the output rate.
    static long long dspSample();
    static int outputSampleRate();
    /// 8000 to 192000 Hz (other values refused, logged); the clock keeps its time.
    static void setOutputSampleRate(int hertz);
    /// Whether the device plays sound (true unless set otherwise).
    static bool supportsAudio();
    static void setSupportsAudio(bool supported);
    /// Sources heard at once; the least important beyond this go silent (64 by default).
    static int realVoiceCount();
    static void setRealVoiceCount(int count);
};

}  // namespace Engine
