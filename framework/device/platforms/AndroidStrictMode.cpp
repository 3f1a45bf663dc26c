/*
 * Both setters hand their Java method name to one helper, which makes the class handle, calls the
 * static method without arguments and disposes the handle.
 */
#include "framework/device/platforms/AndroidStrictMode.h"

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"

namespace Tamsel::Platform {

namespace {
void CallStrictMode(std::string_view method) {
    // Tested before the handle is made, so other platforms never reach the Java class.
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return;
    Engine::JavaClass strictMode(AndroidStrictMode::JavaClassName);
    strictMode.CallStatic(method);
    strictMode.Dispose();
}
}  // namespace

void AndroidStrictMode::SetThreadPolicyDetectAll() { CallStrictMode("setThreadPolicyDetectAll"); }

void AndroidStrictMode::SetVmPolicyDetectAll() { CallStrictMode("setVmPolicyDetectAll"); }

}  // namespace Tamsel::Platform
