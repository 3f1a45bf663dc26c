/*
 * Follows Device's completion event and keeps the answer last announced, so that Updated is raised
 * only when a status update changes it. Refresh merely starts the update; the result comes back
 * through OnFileRequestComplete, possibly before Refresh returns.
 */
#include "framework/telemetry/devices/legacy/AuthenticationService.h"

#include "framework/telemetry/devices/legacy/Device.h"

namespace Tamsel::Authentication::Legacy::Services {

AuthenticationService::AuthenticationService() {
    Device::FileRequestComplete().Add(Tamsel::Delegate<void()>(this, &AuthenticationService::OnFileRequestComplete));
    _isInternalDevice = Device::IsInternal();
}

AuthenticationService::~AuthenticationService() { Dispose(); }

void AuthenticationService::Dispose() {
    Device::FileRequestComplete().Remove(Tamsel::Delegate<void()>(this, &AuthenticationService::OnFileRequestComplete));
}

// The live answer is asked as well, so a device that became internal counts before the next
// completion; a stored true holds until then.
bool AuthenticationService::IsAuthenticated() const { return _isInternalDevice || Device::IsInternal(); }

void AuthenticationService::Refresh() { Device::UpdateStatus(); }

void AuthenticationService::OnFileRequestComplete() {
    const bool isInternal = Device::IsInternal();
    if (isInternal == _isInternalDevice) return;
    _isInternalDevice = isInternal;
    Updated.Invoke(this);
}

}  // namespace Tamsel::Authentication::Legacy::Services
