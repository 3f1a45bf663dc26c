// The permissions service the permissions package registers: the camera
// maps to the media type Camera and the microphone to Mic; a request that
// is not yet granted goes to the Permissions singleton, whose answer raises
// Updated with the permission asked for.
#pragma once

#include <memory>

#include "framework/device/permissions/IPermissionsService.h"
#include "framework/device/permissions/PermissionTypes.h"

namespace Tamsel::Platform {

class PermissionsService : public IPermissionsService {
public:
    static constexpr const char* CAMERA_ID = "Permission.Camera";
    static constexpr const char* MICROPHONE_ID = "Permission.Microphone";

    PermissionsService();
    ~PermissionsService() override;

    PermissionEvent& Updated() override { return m_Updated; }
    const std::shared_ptr<const Permission>& Camera() const override { return m_Camera; }
    const std::shared_ptr<const Permission>& Microphone() const override { return m_Microphone; }
    bool IsAllowed(const std::shared_ptr<const Permission>& permission) const override;
    void Request(const std::shared_ptr<const Permission>& permission) override;

private:
    void OnCameraAnswered() { m_Updated.Invoke(m_Camera); }
    void OnMicrophoneAnswered() { m_Updated.Invoke(m_Microphone); }

    PermissionEvent m_Updated;
    std::shared_ptr<const Permission> m_Camera;      // "Permission.Camera"
    std::shared_ptr<const Permission> m_Microphone;  // "Permission.Microphone"
};

}  // namespace Tamsel::Platform
