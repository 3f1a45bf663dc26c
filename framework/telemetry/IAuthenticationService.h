// The recognition of the maker's internal devices, registered in
// CoreServices by the telemetry package.
#pragma once

namespace Tamsel::Analytics {

class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;
    /// True when this device is one of the maker's internal devices.
    virtual bool IsAuthenticated() const = 0;
};

}  // namespace Tamsel::Analytics
