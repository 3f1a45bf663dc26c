// The older internal-device service over Device: it answers whether the
// current device is internal, refreshes through Device.UpdateStatus and
// raises Updated when a status update changed the answer.
#pragma once

#include "framework/telemetry/devices/legacy/IAuthenticationService.h"

namespace Tamsel::Authentication::Legacy::Services {

class AuthenticationService : public IAuthenticationService {
public:
    AuthenticationService();
    ~AuthenticationService() override;
    AuthenticationService(const AuthenticationService&) = delete;
    AuthenticationService& operator=(const AuthenticationService&) = delete;

    bool IsAuthenticated() const override;
    void Refresh() override;
    /// Stops following the status updates.
    void Dispose();

private:
    void OnFileRequestComplete();

    bool _isInternalDevice = false;  // the answer last announced
};

}  // namespace Tamsel::Authentication::Legacy::Services
