/*
 * Converts the display's safe area from pixels to anchor fractions and writes them to a rectangle.
 * Waking does this once, for the assigned rectangle or else the object's own; `ApplySafeArea` can
 * also be called directly for another one.
 */
#include "framework/meta/ui/layout/SafeAreaPadding.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IDisplay.h"
#include "framework/device/hardware/IHardwareService.h"

namespace Tamsel::UI {

void SafeAreaPadding::ApplySafeArea(Engine::RectTransform* rectTransform) {
    if (rectTransform == nullptr) return;
    std::shared_ptr<Hardware::IDisplay> display;
    if (auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>())
        hardware->TryGetDevice<Hardware::IDisplay>(display);
    if (!display) return;
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // Both sizes are divisors below, so a zero must stop here.
    if (!(width > 0.0f) || !(height > 0.0f)) return;
    const Engine::Rect area = display->SafeArea();
    // On a screen of 1000 by 2000, an area at (0, 100) sized 1000 by 1800 gives anchors (0, 0.05)
    // and (1, 0.95).
    rectTransform->anchorMin = {area.x / width, area.y / height};
    rectTransform->anchorMax = {(area.x + area.width) / width, (area.y + area.height) / height};
}

void SafeAreaPadding::Awake() {
    if (!_rectTransform) _rectTransform = GetComponent<Engine::RectTransform>();
    ApplySafeArea(_rectTransform.get());
}

void SafeAreaPadding::DescribeFields(Engine::FieldTable<SafeAreaPadding>& f) {
    f.Field("_rectTransform", &SafeAreaPadding::_rectTransform);
}

}  // namespace Tamsel::UI
