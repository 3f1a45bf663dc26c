#include "framework/device/platforms/AndroidDisplay.h"

#include <optional>

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"

namespace Tamsel::Platform {

namespace {
std::optional<Engine::JavaClass>& DisplayClass() {
    static std::optional<Engine::JavaClass> s_Class;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Platform.AndroidDisplay", [] { s_Class.reset(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Class;
}
}  // namespace

Engine::ScreenOrientation AndroidDisplay::OrientationOfRotation(int rotation) {
    switch (rotation) {
        case 0:
            return Engine::ScreenOrientation::Portrait;
        case 1:
            return Engine::ScreenOrientation::LandscapeLeft;
        case 2:
            return Engine::ScreenOrientation::PortraitUpsideDown;
        case 3:
            return Engine::ScreenOrientation::LandscapeRight;
        default:
            return Engine::ScreenOrientation::Unknown;
    }
}

Engine::ScreenOrientation AndroidDisplay::GetScreenOrientation() {
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return Engine::ScreenOrientation::Unknown;
    auto& display = DisplayClass();
    if (!display) display.emplace(JavaClassName);
    return OrientationOfRotation(display->CallStatic<int>("getDisplaySurfaceRotation"));
}

}  // namespace Tamsel::Platform
