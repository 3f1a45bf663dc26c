/*
 * Opens store pages and reads the device architecture, through static Java methods on Android and
 * through the platform service or the engine elsewhere. Both Java calls go through WithJavaClass,
 * which owns the class handle for the length of one call.
 */
#include "framework/crosspromo/network/TamselNetworkNativeUtilities.h"

#include <optional>

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/platforms/IPlatformService.h"

namespace Tamsel::Network {

namespace {

bool OnAndroid() { return Engine::Application::platform() == Engine::RuntimePlatform::Android; }

/// Runs the call on a class handle that is released whatever the call does.
template <typename F>
auto WithJavaClass(F&& call) {
    Engine::JavaClass javaClass(TamselNetworkNativeUtilities::JavaClassName);
    // The destructor disposes of the handle after the return value is made, and also when the call
    // throws, so no path leaks the Java reference.
    struct Release {
        Engine::JavaClass& handle;
        ~Release() { handle.Dispose(); }
    } release{javaClass};
    return call(javaClass);
}

}  // namespace

void TamselNetworkNativeUtilities::OpenGoogleStore(std::string_view url) {
    if (url.empty()) return;
    if (OnAndroid()) {
        WithJavaClass([&](Engine::JavaClass& java) {
            java.CallStatic(OpenGoogleStoreMethod, std::string(url));
            return 0;
        });
        return;
    }
    if (auto platform = Core::CoreServices::Get<Platform::IPlatformService>())
        platform->UriHandler().Open(url);
    else
        Engine::Application::OpenURL(url);
}

std::string TamselNetworkNativeUtilities::GetAndroidDeviceArchitecture() {
    if (!OnAndroid()) return "";
    return WithJavaClass([](Engine::JavaClass& java) {
        // The Java method may return null, which arrives as an empty optional and becomes "".
        return java.CallStatic<std::optional<std::string>>(DeviceArchitectureMethod).value_or("");
    });
}

}  // namespace Tamsel::Network
