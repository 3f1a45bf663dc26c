#include "framework/telemetry/devices/AndroidInternalAppAuthenticationService.h"

#include <algorithm>
#include <exception>

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Authentication::Android {

namespace {
constexpr std::string_view kInternalAppLogTag = "AndroidInternalAppAuthenticationService";
}

std::optional<std::vector<std::string>> AndroidInternalAppAuthenticationService::GetInstalledPackages() {
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return std::nullopt;
    try {
        Engine::JavaClass appSecurity(kAppSecurityClass);
        auto packages = appSecurity.CallStatic<std::optional<std::vector<std::string>>>(kInstalledPackagesMethod);
        appSecurity.Dispose();
        return packages;
    } catch (const std::exception& e) {
        Debugging::Detamsel::LogErrorFormat(kInternalAppLogTag, "The installed packages could not be listed: {0}",
                                            e.what());
        return std::nullopt;
    }
}

void AndroidInternalAppAuthenticationService::Refresh() {
    if (const auto packages = GetInstalledPackages()) {
        m_IsAuthenticated = !m_AuthenticatorPackageId.empty() &&
                            std::find(packages->begin(), packages->end(), m_AuthenticatorPackageId) != packages->end();
    }
    Updated.Invoke(this);
}

}  // namespace Tamsel::Authentication::Android
