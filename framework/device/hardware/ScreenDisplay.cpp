#include "framework/device/hardware/ScreenDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace Tamsel::Hardware {

ScreenDisplay::ScreenDisplay(float minAspectRatio, float maxAspectRatio)
    : m_MinAspectRatio(std::min(minAspectRatio, maxAspectRatio)),
      m_MaxAspectRatio(std::max(minAspectRatio, maxAspectRatio)),
      m_LastRatio(0.0f) {
    m_LastRatio = ContentRatio();
}

DisplayResolution ScreenDisplay::Resolution() const { return {Engine::Screen::width(), Engine::Screen::height()}; }

float ScreenDisplay::DensityDpi() const { return Engine::Screen::dpi(); }

float ScreenDisplay::PhysicalSize() const {
    const float dpi = DensityDpi();
    if (dpi <= 0.0f) return 0.0f;
    const auto [width, height] = Resolution();
    return std::sqrt(static_cast<float>(width) * width + static_cast<float>(height) * height) / dpi;
}

float ScreenDisplay::ContentRatio() const {
    const auto [width, height] = Resolution();
    if (width <= 0 || height <= 0) return 0.0f;
    return std::clamp(static_cast<float>(width) / static_cast<float>(height), m_MinAspectRatio, m_MaxAspectRatio);
}

Engine::Rect ScreenDisplay::ContentArea() const {
    const auto [width, height] = Resolution();
    const float ratio = ContentRatio();
    if (ratio <= 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f};
    float areaWidth = static_cast<float>(width);
    float areaHeight = areaWidth / ratio;
    if (areaHeight > static_cast<float>(height)) {
        areaHeight = static_cast<float>(height);
        areaWidth = areaHeight * ratio;
    }
    return {(width - areaWidth) * 0.5f, (height - areaHeight) * 0.5f, areaWidth, areaHeight};
}

void ScreenDisplay::Refresh() {
    const float ratio = ContentRatio();
    if (ratio == m_LastRatio) return;
    m_LastRatio = ratio;
    m_AspectRatioChanged.Invoke(this);
}

}  // namespace Tamsel::Hardware
