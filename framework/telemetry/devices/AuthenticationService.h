// The internal-device service of a desktop build: the device counts as one
// of the maker's own exactly in a development build (`rallux --dev`), so a
// release build never treats a desktop as internal.
#pragma once

#include "framework/telemetry/devices/IAuthenticationService.h"

namespace Tamsel::Authentication::Services {

class AuthenticationService : public IAuthenticationService {
public:
    bool IsAuthenticated() const override { return m_IsAuthenticated; }
    /// Takes the build's development flag; Updated is raised when it changed.
    void Refresh() override;

private:
    bool m_IsAuthenticated = false;  // the flag last taken
};

}  // namespace Tamsel::Authentication::Services
