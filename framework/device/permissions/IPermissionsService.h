// The permissions service in CoreServices: the camera and microphone
// permissions, whether each is granted, a request for one, and Updated,
// raised with a permission whose grant may have changed (the hardware
// registry listens to it to look for cameras and microphones again).
#pragma once

#include <memory>

#include "engine/Event.h"
#include "framework/device/permissions/Permission.h"

namespace Tamsel::Platform {

class IPermissionsService {
public:
    using PermissionEvent = Tamsel::Event<const std::shared_ptr<const Permission>&>;

    virtual ~IPermissionsService() = default;

    /// Raised with the permission whose state may have changed.
    virtual PermissionEvent& Updated() = 0;
    /// The permission with the id "Permission.Camera".
    virtual const std::shared_ptr<const Permission>& Camera() const = 0;
    /// The permission with the id "Permission.Microphone".
    virtual const std::shared_ptr<const Permission>& Microphone() const = 0;
    /// Whether the device has granted it; false for a permission of another
    /// id. A null permission raises ArgumentNullException("permission").
    virtual bool IsAllowed(const std::shared_ptr<const Permission>& permission) const = 0;
    /// Asks for it unless it is already granted; the answer raises Updated.
    /// A null permission raises ArgumentNullException("permission").
    virtual void Request(const std::shared_ptr<const Permission>& permission) = 0;
};

}  // namespace Tamsel::Platform
