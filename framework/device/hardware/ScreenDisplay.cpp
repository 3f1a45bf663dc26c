/*
 * Derives the display's measurements from the engine's screen on each call, so nothing but the
 * last content ratio is cached. The clamped ratio is the base: the content area is fitted to it,
 * the safe part is cut from that area, and Refresh compares it with the stored one to decide on
 * the event.
 */
#include "framework/device/hardware/ScreenDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace Tamsel::Hardware {

// Limits given in the wrong order are swapped, because std::clamp requires the lower bound not to
// exceed the upper.
ScreenDisplay::ScreenDisplay(float minAspectRatio, float maxAspectRatio)
    : m_MinAspectRatio(std::min(minAspectRatio, maxAspectRatio)),
      m_MaxAspectRatio(std::max(minAspectRatio, maxAspectRatio)),
      m_LastRatio(0.0f) {
    // Taking the current ratio as the starting point keeps the first Refresh silent unless the
    // shape has changed since construction.
    m_LastRatio = ContentRatio();
}

DisplayResolution ScreenDisplay::Resolution() const { return {Engine::Screen::width(), Engine::Screen::height()}; }

float ScreenDisplay::DensityDpi() const { return Engine::Screen::dpi(); }

float ScreenDisplay::PhysicalSize() const {
    const float dpi = DensityDpi();
    if (dpi <= 0.0f) return 0.0f;
    const auto [width, height] = Resolution();
    // The squares are computed as floats, so large resolutions cannot overflow int. A screen of
    // 300 by 400 at 100 dpi gives 500 / 100 = 5 inches.
    return std::sqrt(static_cast<float>(width) * width + static_cast<float>(height) * height) / dpi;
}

float ScreenDisplay::ContentRatio() const {
    const auto [width, height] = Resolution();
    // A ratio of 0 stands for a screen without a size; ContentArea relies on it to avoid dividing
    // by 0.
    if (width <= 0 || height <= 0) return 0.0f;
    return std::clamp(static_cast<float>(width) / static_cast<float>(height), m_MinAspectRatio, m_MaxAspectRatio);
}

Engine::Rect ScreenDisplay::ContentArea() const {
    const auto [width, height] = Resolution();
    const float ratio = ContentRatio();
    if (ratio <= 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
    float areaWidth = static_cast<float>(width);
    float areaHeight = areaWidth / ratio;
    // Full width is tried first. With the default limits, 1000 by 1000 clamps to 4/3 and gives
    // 1000 by 750, centred at y 125; 2800 by 900 clamps to 7/3, its height of 1200 does not fit,
    // so it becomes 2100 by 900 at x 350.
    if (areaHeight > static_cast<float>(height)) {
        areaHeight = static_cast<float>(height);
        areaWidth = areaHeight * ratio;
    }
    return {(width - areaWidth) * 0.5f, (height - areaHeight) * 0.5f, areaWidth, areaHeight};
}

Engine::Rect ScreenDisplay::ContentSafeArea() const {
    const Engine::Rect content = ContentArea();
    const Engine::Rect safe = Engine::Screen::safeArea();
    const float left = std::max(content.xMin(), safe.xMin());
    const float bottom = std::max(content.yMin(), safe.yMin());
    const float right = std::min(content.xMax(), safe.xMax());
    const float top = std::min(content.yMax(), safe.yMax());
    // Areas that do not meet leave nothing safe rather than a negative size.
    if (right <= left || top <= bottom) return {0.0f, 0.0f, 0.0f, 0.0f};
    return {left, bottom, right - left, top - bottom};
}

std::vector<Engine::Rect> ScreenDisplay::Cutouts() const { return Engine::Screen::cutouts(); }

int ScreenDisplay::DensityScale() const {
    const float dpi = DensityDpi();
    if (dpi >= 400.0f) return 3;
    if (dpi >= 326.0f) return 2;
    if (dpi <= 163.0f) return 1;
    return 0;
}

void ScreenDisplay::Refresh() {
    const float ratio = ContentRatio();
    // Ratios within a relative 1e-6 of each other are the same shape: a
    // size that rounds differently is no aspect change.
    constexpr float kAspectRatioTolerance = 1e-6f;
    // The ratios are already clamped, so a change wholly beyond a limit raises nothing. Two zero
    // ratios count as equal because the comparison includes equality.
    if (std::abs(ratio - m_LastRatio) <= kAspectRatioTolerance * std::max(std::abs(ratio), std::abs(m_LastRatio)))
        return;
    // Stored before the event is raised, so a handler that calls Refresh again compares with the
    // new ratio.
    m_LastRatio = ratio;
    m_AspectRatioChanged.Invoke(this);
}

}  // namespace Tamsel::Hardware
