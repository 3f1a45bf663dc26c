// The recognition of the maker's internal devices, registered in
// CoreServices by the telemetry package. Updated is raised whenever the
// state has been refreshed (changed or not).
#pragma once

#include "engine/Event.h"

namespace Tamsel::Analytics {

class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;
    /// True when this device is one of the maker's internal devices.
    virtual bool IsAuthenticated() const = 0;

    /// Raised with the service after every refresh of its state.
    Tamsel::Event<IAuthenticationService*> Updated;
};

}  // namespace Tamsel::Analytics
