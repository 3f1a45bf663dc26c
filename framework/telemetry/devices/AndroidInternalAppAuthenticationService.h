// The internal-device service of Android: the device counts as one of the
// maker's own when the authenticator app (its package id a setting) is
// among the installed packages, which the app's Java side lists. Every
// refresh raises Updated, changed or not; a listing that fails is logged and
// keeps the value.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/telemetry/devices/IAuthenticationService.h"

namespace Tamsel::Authentication::Android {

class AndroidInternalAppAuthenticationService : public Services::IAuthenticationService {
public:
    /// The Java class and static method that list the installed packages.
    static constexpr const char* kAppSecurityClass = "com.tamsel.analytics.AndroidAppSecurity";
    static constexpr const char* kInstalledPackagesMethod = "getInstalledPackageNames";

    explicit AndroidInternalAppAuthenticationService(std::string authenticatorPackageId)
        : m_AuthenticatorPackageId(std::move(authenticatorPackageId)) {}

    bool IsAuthenticated() const override { return m_IsAuthenticated; }
    void Refresh() override;

    /// The installed packages' ids; none off Android, for a null answer and
    /// when the Java call fails (logged).
    static std::optional<std::vector<std::string>> GetInstalledPackages();

private:
    std::string m_AuthenticatorPackageId;  // empty: no package marks a device
    bool m_IsAuthenticated = false;
};

}  // namespace Tamsel::Authentication::Android
