// Whether the app runs on one of the maker's own test devices, registered in
// CoreServices by the authentication module at start-up (a missing service
// means not internal). Updated is raised with the service whenever a refresh
// or a platform answer has been taken in (each variant says when).
#pragma once

#include "engine/Event.h"

namespace Tamsel::Authentication::Services {

class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;

    /// Raised with the service after its state has been refreshed.
    Tamsel::Event<IAuthenticationService*> Updated;
    /// True when this device is one of the maker's internal devices.
    virtual bool IsAuthenticated() const = 0;
    /// Asks the platform again; the answer may arrive later (through Updated).
    virtual void Refresh() = 0;
};

}  // namespace Tamsel::Authentication::Services
