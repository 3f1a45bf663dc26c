/*
 * Turns the screen's shape into two unrelated classifications. The template class comes from a
 * floating aspect, taken from the display device when the hardware service offers one and from the
 * engine's pixel size otherwise. The telemetry ratio is looked up by truncated hundredths of the
 * pixel size, with only the orientation coming from the display. The one state kept is the last
 * template class, written on each PlayerAspect call.
 */
#include "framework/crosspromo/hub/TamselNetworkHardwareSettings.h"

#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/render/Screen.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IDisplay.h"
#include "framework/device/hardware/IHardwareService.h"

namespace Tamsel::CrossPromo {

namespace {

using Aspect = TamselNetworkHardwareSettings::ePlayerAspect;

std::shared_ptr<Hardware::IDisplay> HubDisplay() {
    auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>();
    std::shared_ptr<Hardware::IDisplay> display;
    if (!hardware || !hardware->TryGetDevice<Hardware::IDisplay>(display)) return nullptr;
    return display;
}

// A height of zero or less yields 1.0, which ClassifyAspect takes as landscape _4x3, so there is
// no division by zero.
float ScreenAspect() {
    const int height = Engine::Screen::height();
    return height > 0 ? static_cast<float>(Engine::Screen::width()) / static_cast<float>(height) : 1.0f;
}

// Ratios in hundredths, so that a truncated ratio finds its key exactly.
constexpr std::array<std::pair<int, std::string_view>, 7> kAspectNames{
    {{211, "19:9"}, {200, "2:1"}, {177, "16:9"}, {172, "160:93"}, {160, "16:10"}, {133, "4:3"}, {56, "75:133"}}};

}  // namespace

bool TamselNetworkHardwareSettings::IsPortrait() {
    if (const auto display = HubDisplay()) return display->ContentAspectRatio() < 1.0f;
    return Engine::Screen::width() < Engine::Screen::height();
}

// Portrait aspects are inverted so that both orientations share the same two thresholds. 1080 by
// 1920 gives 0.5625, inverted about 1.778, hence _9x16. The limit is 1.77 and not 1.78 so that an
// exact 16:9 passes. Zero or negative aspects end in _1x2.
Aspect TamselNetworkHardwareSettings::ClassifyAspect(float aspect) {
    constexpr float wide = 2.0f;
    constexpr float tall = 1.77f;
    if (aspect < 1.0f) {
        const float ratio = aspect > 0.0f ? 1.0f / aspect : wide;
        if (ratio >= wide) return Aspect::_1x2;
        if (ratio >= tall) return Aspect::_9x16;
        return Aspect::_3x4;
    }
    if (aspect >= wide) return Aspect::_2x1;
    if (aspect >= tall) return Aspect::_16x9;
    return Aspect::_4x3;
}

Aspect TamselNetworkHardwareSettings::PlayerAspect() {
    const auto display = HubDisplay();
    s_LastAspect = ClassifyAspect(display ? display->ContentAspectRatio() : ScreenAspect());
    return s_LastAspect;
}

Aspect TamselNetworkHardwareSettings::DefaultAspect(bool portrait) { return portrait ? Aspect::_3x4 : Aspect::_4x3; }

std::string_view TamselNetworkHardwareSettings::AspectName(Aspect aspect) {
    switch (aspect) {
        case Aspect::_4x3:
            return "_4x3";
        case Aspect::_2x1:
            return "_2x1";
        case Aspect::_16x9:
            return "_16x9";
        case Aspect::_3x4:
            return "_3x4";
        case Aspect::_1x2:
            return "_1x2";
        case Aspect::_9x16:
            return "_9x16";
        case Aspect::None:
            break;
    }
    return "None";
}

std::string TamselNetworkHardwareSettings::AspectRatioName(int width, int height, bool portrait) {
    const int longSide = portrait ? height : width;
    const int shortSide = portrait ? width : height;
    if (shortSide <= 0) return "Others";
    // Truncated, not rounded: 1920 by 1080 gives 177.77, so 177 and "16:9"; rounding to 178 would
    // miss the key. A near miss such as 176 gives "Others".
    const auto hundredths =
        static_cast<int>(std::trunc(static_cast<double>(longSide) / static_cast<double>(shortSide) * 100.0));
    for (const auto& [key, name] : kAspectNames)
        if (key == hundredths) return std::string(name);
    return "Others";
}

std::string TamselNetworkHardwareSettings::GetAspectRatio() {
    return AspectRatioName(Engine::Screen::width(), Engine::Screen::height(), IsPortrait());
}

}  // namespace Tamsel::CrossPromo
