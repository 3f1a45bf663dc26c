#include "framework/device/permissions/AndroidPermissionsWorker.h"

#include <utility>

#include "engine/platform/JavaBridge.h"

namespace Tamsel::Platform {

namespace {

// One call of the Android side: an instance made for it, the static method
// called, the instance released; an error reaches the caller after the release.
template <typename T, typename... A>
T CallAndroidPermissions(std::string_view method, A&&... args) {
    Engine::JavaObject instance(AndroidPermissionsWorker::JAVA_CLASS);
    struct Release {
        Engine::JavaObject& object;
        ~Release() { object.Dispose(); }
    } release{instance};
    return Engine::JavaClass(AndroidPermissionsWorker::JAVA_CLASS).CallStatic<T>(method, std::forward<A>(args)...);
}

}  // namespace

bool AndroidPermissionsWorker::CheckPermission(int mediaType) {
    return CallAndroidPermissions<bool>("CheckPermission", mediaType);
}

void AndroidPermissionsWorker::RequestPermission(int mediaType, std::string_view callbackSceneNodeName,
                                                 std::string_view callbackFunctionName) {
    CallAndroidPermissions<void>("RequestPermission", mediaType, callbackSceneNodeName, callbackFunctionName);
}

bool AndroidPermissionsWorker::AreRequiredPermissionsGranted() {
    return CallAndroidPermissions<bool>("AreRequiredPermissionsGranted");
}

}  // namespace Tamsel::Platform
