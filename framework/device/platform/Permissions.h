// The device's permissions (camera, microphone, ...). On Android the app's
// Android side ("com.tamsel.permissions.Permissions", through the engine's
// Java bridge) checks and requests them, and answers a request with a
// message to the named scene object; its errors reach the caller. Away
// from Android nothing is known and a request ends at once with nothing
// asked: its callback comes on the next frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/math/Bounds.h"

namespace Tamsel::Platform {

#define TAMSEL_PERMISSION_MEDIA_TYPE(X) \
    X(Camera, 0) X(Mic, 1) X(Contacts, 2) X(Location, 3) X(Phone, 4) X(Sensors, 5) X(Sms, 6) X(Storage, 7) X(Photo, 8)
ENGINE_ENUM(PermissionMediaType, int, TAMSEL_PERMISSION_MEDIA_TYPE)

#define TAMSEL_PERMISSION_STATUS_TYPE(X) X(Unrestricted, -1) X(Unknown, 0) X(Granted, 1) X(Denied, 2) X(Restricted, 3)
ENGINE_ENUM(PermissionStatusType, int, TAMSEL_PERMISSION_STATUS_TYPE)

class Permissions {
public:
    /// One request as it was made.
    struct Request {
        PermissionMediaType MediaType;
        std::string CallbackSceneNodeName;
        std::string CallbackFunctionName;
    };

    Permissions() = delete;

    static constexpr std::string_view JAVA_CLASS = "com.tamsel.permissions.Permissions";

    /// On Android, Granted when the Android side's CheckPermission answers
    /// true, else Unknown; on every other platform the status set, else Unknown.
    static PermissionStatusType GetDeviceStatus(PermissionMediaType mediaType);
    /// Asks for the permission (recorded in Requests()); when the request
    /// has ended, the method of that name is called on the scene object of
    /// that name: on Android by the Android side's message, elsewhere on the
    /// next frame.
    static void RequestPermission(PermissionMediaType mediaType, std::string_view callbackSceneNodeName,
                                  std::string_view callbackFunctionName);

    /// Where the system's permission popup and its OK button stand, in the
    /// GUI camera's world units.
    static Engine::Bounds NativePopupBounds();
    static Engine::Bounds NativeOkButtonBounds();

    /// The status the device reports for a type from now on, off Android (a
    /// device that knows its permissions).
    static void SetDeviceStatus(PermissionMediaType mediaType, PermissionStatusType status);
    /// Every request since the last reset, oldest first.
    static const std::vector<Request>& Requests();
};

}  // namespace Tamsel::Platform
