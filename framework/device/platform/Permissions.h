// The device's permissions (camera, microphone, ...). The app's Android side
// checks and requests them; away from Android nothing is known and a request
// ends at once with nothing asked: its callback comes on the next frame.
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

    /// Granted when the Android side's check passes; Unknown otherwise (and
    /// on every other platform, unless a status was set).
    static PermissionStatusType GetDeviceStatus(PermissionMediaType mediaType);
    /// Asks for the permission; when the request has ended, the method of
    /// that name (no arguments) is called on the scene object of that name.
    static void RequestPermission(PermissionMediaType mediaType, std::string_view callbackSceneNodeName,
                                  std::string_view callbackFunctionName);

    /// Where the system's permission popup and its OK button stand, in the
    /// GUI camera's world units.
    static Engine::Bounds NativePopupBounds();
    static Engine::Bounds NativeOkButtonBounds();

    /// The status the device reports for a type from now on (a device that
    /// knows its permissions).
    static void SetDeviceStatus(PermissionMediaType mediaType, PermissionStatusType status);
    /// Every request since the last reset, oldest first.
    static const std::vector<Request>& Requests();
};

}  // namespace Tamsel::Platform
