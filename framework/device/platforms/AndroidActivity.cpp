#include "framework/device/platforms/AndroidActivity.h"

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"

namespace Tamsel::Platform {

namespace {
int& Count() {
    static int s_Count = 0;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Platform.AndroidActivity", [] { s_Count = 0; });
        return true;
    }();
    (void)s_Hooked;
    return s_Count;
}
}  // namespace

void AndroidActivity::MoveTaskToBack() {
    ++Count();
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return;
    Engine::JavaClass::CurrentActivity().Call("moveTaskToBack", true);
}

int AndroidActivity::MoveTaskToBackCount() { return Count(); }

}  // namespace Tamsel::Platform
