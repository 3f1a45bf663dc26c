// The authentication package's start-up: creates the internal-device
// service of the platform (a development build's on the desktop, the
// installed-authenticator check on Android, the native authenticator on
// iOS), refreshes it once and registers it in CoreServices as
// IAuthenticationService. A platform without a service registers nothing,
// so consumers see a device that is not internal. No key bundle is offered
// to the authenticator app: the app ships none, and no link carries one.
#pragma once

#include <memory>

#include "framework/core/initialization/ModuleInitializer.h"
#include "framework/telemetry/devices/AuthenticationSettings.h"

namespace Tamsel::Authentication::Services {
class IAuthenticationService;
}

namespace Tamsel::Authentication::Initialization {

class AuthenticationInitializer : public Tamsel::Initialization::ModuleInitializerT<AuthenticationSettings> {
public:
    /// The service of the platform the app runs as, made from the settings
    /// (the defaults without them); null on a platform without one.
    static std::shared_ptr<Services::IAuthenticationService> CreateService(const AuthenticationSettings* settings);

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::Authentication::Initialization
