// The older internal-device service, registered in CoreServices under this
// interface of its own by the legacy module; nothing in the app reads it
// (consumers use Tamsel::Authentication::Services::IAuthenticationService).
#pragma once

#include "engine/Event.h"

namespace Tamsel::Authentication::Legacy::Services {

class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;

    /// Raised with the service when a status update changed the answer.
    Tamsel::Event<IAuthenticationService*> Updated;
    virtual bool IsAuthenticated() const = 0;
    virtual void Refresh() = 0;
};

}  // namespace Tamsel::Authentication::Legacy::Services
