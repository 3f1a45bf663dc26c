/*
 * Sorts the screen by two separate measures: its diagonal in inches, from pixels and density, and
 * its width divided by its height. DeviceType builds on ScreenRatio and ClassifyScreenRatio, while
 * IsTablet compares an aspect with a limit of its own. Nothing is cached, so each call reads the
 * screen's current values.
 */
#include "game/framework/utilities/DeviceInfo.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Tamsel::Racing {

bool DeviceInfo::GetPhysicalScreenSize(float& size) {
    size = -1.0f;
    const float dpi = Engine::Screen::dpi();
    // Written as a negation so that a NaN density fails as well as zero.
    if (!(dpi > 0.0f)) return false;
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // 2048 x 1536 pixels at 264 dpi give 2560 / 264, about 9.7 inches. Without pixels the size
    // stays -1, which the 7 inch test rejects.
    if (width > 0.0f && height > 0.0f) size = std::hypot(width, height) / dpi;
    return true;
}

bool DeviceInfo::IsTabletSizedScreen(bool& isTablet) {
    isTablet = false;
    float size = -1.0f;
    if (GetPhysicalScreenSize(size) && size >= MIN_TABLET_SCREEN_SIZE_IN_INCHES) {
        isTablet = true;
        return true;
    }
    return false;
}

DeviceInfo::eScreenRatio DeviceInfo::ClassifyScreenRatio(float ratio) {
    // The tests must stay in falling order, since the first match wins: 1920 x 1080 is about 1.778
    // and stops at 1.77. A portrait ratio, below 1, falls through to iPad_4_3.
    if (ratio >= 2.16f) return eScreenRatio::iPhone_X;
    if (ratio >= 2.05f) return eScreenRatio::ratio_18p5_9;
    if (ratio >= 2.0f) return eScreenRatio::ratio_18_9;
    if (ratio >= 1.77f) return eScreenRatio::iPhone_16_9;
    if (ratio >= 1.7f) return eScreenRatio::ratio_16_9;
    if (ratio >= 1.59f) return eScreenRatio::ratio_16_10;
    if (ratio >= 1.49f) return eScreenRatio::iPhone_3_2;
    return eScreenRatio::iPad_4_3;
}

DeviceInfo::eScreenRatio DeviceInfo::ScreenRatio() {
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    if (width <= 0 || height <= 0) return eScreenRatio::NONE;
    return ClassifyScreenRatio(static_cast<float>(width) / static_cast<float>(height));
}

DeviceInfo::eDeviceType DeviceInfo::DeviceType() {
    return ScreenRatio() == eScreenRatio::iPad_4_3 ? eDeviceType::IPAD : eDeviceType::IPHONE;
}

// Can differ from DeviceType: an aspect of 1.45 is classed iPad_4_3 but lies above the 1.44 limit
// here.
bool DeviceInfo::IsTablet() {
    float aspect = 0.0f;
    Engine::GameObject* guiCameraObject = Engine::GameObject::Find("GUICamera");
    Engine::Camera* guiCamera = guiCameraObject ? guiCameraObject->GetComponent<Engine::Camera>() : nullptr;
    if (guiCamera != nullptr) {
        aspect = guiCamera->aspect();
    } else if (Engine::Screen::height() > 0) {
        aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    }
    return aspect > 0.0f && aspect <= MAX_TABLET_ASPECT_RATIO;
}

}  // namespace Tamsel::Racing
