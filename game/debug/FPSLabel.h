// The frame-time sampler behind the frame-rate readout of debug builds: a
// ring of the last 60 frame times (0.01 s each at first), fed once a
// frame, and whether the readout is on (preference "FPSLabelEnabled"
// above 0). Drawing the readout needs an on-screen overlay, which the
// headless build has not.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Tamsel::Racing {

class FPSLabel {
public:
    static constexpr std::size_t FRAME_COUNT = 60;
    static constexpr std::string_view ENABLED_PREF_KEY = "FPSLabelEnabled";

    /// Fills the ring and reads the preference.
    FPSLabel();

    bool IsEnabled() const { return m_Enabled; }
    /// Stores the engine's frame time in the next slot of the ring.
    void Update();
    /// Stores a frame time in the next slot of the ring.
    void AddFrameTime(float seconds);

    const std::array<float, FRAME_COUNT>& FrameTimes() const { return m_FrameTimes; }
    /// The mean of the ring.
    float AverageFrameTime() const;
    /// Frames per second over the ring (0 when the mean is 0).
    float FramesPerSecond() const;

private:
    std::array<float, FRAME_COUNT> m_FrameTimes{};
    std::size_t m_Next = 0;
    bool m_Enabled = false;
};

}  // namespace Tamsel::Racing
