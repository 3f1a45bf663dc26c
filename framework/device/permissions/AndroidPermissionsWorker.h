// The calls of the app's Android side that the permissions make
// ("com.tamsel.permissions.Permissions", through the engine's Java bridge).
// Each call makes an instance of the class, calls its static method and
// releases the instance; an error of the Android side reaches the caller
// after the release.
#pragma once

#include <string_view>

namespace Tamsel::Platform {

class AndroidPermissionsWorker {
public:
    static constexpr std::string_view JAVA_CLASS = "com.tamsel.permissions.Permissions";

    AndroidPermissionsWorker() = delete;

    static bool CheckPermission(int mediaType);
    /// The Android side answers with a message to the named scene object,
    /// calling the named method, once the user has answered.
    static void RequestPermission(int mediaType, std::string_view callbackSceneNodeName,
                                  std::string_view callbackFunctionName);
    static bool AreRequiredPermissionsGranted();
};

}  // namespace Tamsel::Platform
