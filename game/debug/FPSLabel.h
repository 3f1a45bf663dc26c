// The frame-rate readout of development builds: a ring of the last 60 frame
// times (0.01 s each at first), fed once a frame by the game status, and a
// green label "@<width>x<height>\nFPS:<rate>" drawn just above a rectangle
// while the readout is on (preference "FPSLabelEnabled" above 0, read when
// the label is made and written by SetFPSLabelEnabled).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gui/GUIStyle.h"
#include "engine/math/Rect.h"

namespace Tamsel::Racing {

class FPSLabel {
public:
    static constexpr std::size_t FRAME_BUFFER_SIZE = 60;
    static constexpr std::size_t FRAME_COUNT = FRAME_BUFFER_SIZE;
    static constexpr std::string_view FLOAT_FORMAT = "0.0";
    static constexpr std::string_view LABEL_FORMAT = "@{0}x{1}\nFPS:{2}";
    static constexpr std::string_view PLAYER_PREF_SAVE_KEY = "FPSLabelEnabled";
    static constexpr std::string_view ENABLED_PREF_KEY = PLAYER_PREF_SAVE_KEY;

    /// Fills the ring and reads the preference.
    FPSLabel();

    static bool IsEnabled() { return m_IsEnabled; }
    /// Sets the switch, writes 1 or 0 under "FPSLabelEnabled" and saves the
    /// preference store at once.
    static void SetFPSLabelEnabled(bool enabled);

    /// Stores the engine's frame time in the next slot of the ring.
    void Update();
    /// Stores a frame time in the next slot of the ring.
    void AddFrameTime(float seconds);

    const std::array<float, FRAME_COUNT>& FrameTimes() const { return m_FrameTimes; }
    /// The mean of the ring.
    float AverageFrameTime() const;
    /// Frames per second over the ring (0 when the mean is 0).
    float FramesPerSecond() const;

    /// While enabled: the label on the rectangle's top edge (its x and
    /// width, three lines of the font high), the font ceil(screen height x
    /// 0.025) pixels. Returns the label's rectangle (nothing when off).
    std::optional<Engine::Rect> Draw(const Engine::Rect& rect);
    /// The last label text drawn.
    const std::string& LabelText() const { return m_LabelText; }

private:
    std::array<float, FRAME_COUNT> m_FrameTimes{};
    std::size_t m_CurrentIndex = 0;
    std::optional<Engine::GUIStyle> m_LabelStyle;
    std::string m_LabelText;
    static inline bool m_IsEnabled = false;
};

}  // namespace Tamsel::Racing
