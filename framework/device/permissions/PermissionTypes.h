// The kinds of device resource the app may be granted (they cross to the
// Android side as their integers and name the saved statuses), and what is
// known of a grant.
#pragma once

#include "engine/content/EnumNames.h"

namespace Tamsel::Platform {

#define TAMSEL_PERMISSION_MEDIA_TYPE(X) \
    X(Camera, 0) X(Mic, 1) X(Contacts, 2) X(Location, 3) X(Phone, 4) X(Sensors, 5) X(Sms, 6) X(Storage, 7) X(Photo, 8)
ENGINE_ENUM(PermissionMediaType, int, TAMSEL_PERMISSION_MEDIA_TYPE)

#define TAMSEL_PERMISSION_STATUS_TYPE(X) X(Unrestricted, -1) X(Unknown, 0) X(Granted, 1) X(Denied, 2) X(Restricted, 3)
ENGINE_ENUM(PermissionStatusType, int, TAMSEL_PERMISSION_STATUS_TYPE)

}  // namespace Tamsel::Platform
