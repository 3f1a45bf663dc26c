#include "framework/device/permissions/PermissionsService.h"

#include "framework/core/Exceptions.h"
#include "framework/device/permissions/Permissions.h"

namespace Tamsel::Platform {

namespace {

void RequirePermission(const std::shared_ptr<const Permission>& permission) {
    if (permission == nullptr) throw ArgumentNullException("permission");
}

}  // namespace

PermissionsService::PermissionsService()
    : m_Camera(std::make_shared<const Permission>(CAMERA_ID)),
      m_Microphone(std::make_shared<const Permission>(MICROPHONE_ID)) {}

PermissionsService::~PermissionsService() {
    // A request still waiting for its answer must not reach a service that is gone.
    if (Permissions::IsInstanceNull()) return;
    Permissions::Instance()->ForgetCallbacksOf(this);
}

bool PermissionsService::IsAllowed(const std::shared_ptr<const Permission>& permission) const {
    RequirePermission(permission);
    if (*permission == *m_Camera)
        return Permissions::GetDeviceStatus(PermissionMediaType::Camera) == PermissionStatusType::Granted;
    if (*permission == *m_Microphone)
        return Permissions::GetDeviceStatus(PermissionMediaType::Mic) == PermissionStatusType::Granted;
    return false;
}

void PermissionsService::Request(const std::shared_ptr<const Permission>& permission) {
    RequirePermission(permission);
    PermissionMediaType mediaType;
    Permissions::Callback callback;
    if (*permission == *m_Camera) {
        mediaType = PermissionMediaType::Camera;
        callback = Permissions::Callback(this, &PermissionsService::OnCameraAnswered);
    } else if (*permission == *m_Microphone) {
        mediaType = PermissionMediaType::Mic;
        callback = Permissions::Callback(this, &PermissionsService::OnMicrophoneAnswered);
    } else {
        return;
    }
    if (Permissions::GetDeviceStatus(mediaType) == PermissionStatusType::Granted) return;
    if (Permissions* singleton = Permissions::Instance()) singleton->RequestPermission(mediaType, std::move(callback));
}

}  // namespace Tamsel::Platform
