// The internal-device service of iOS: the device counts as one of the
// maker's own when the native authenticator says so, or whatever it says
// when the app is an enterprise build (its bundle identifier holds the
// enterprise marker word, a setting). The native side answers a refresh
// through OnRefreshStatusCompleted, delivered on the main thread; each
// answer that changes the value raises Updated. No key is ever handed to the
// native side: the app ships none.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "framework/telemetry/devices/IAuthenticationService.h"

namespace Engine {
class JavaProxy;
}

namespace Tamsel::Authentication::iOS {

class iOSAuthenticationService : public Services::IAuthenticationService {
public:
    /// The native entry points of the authenticator.
    static constexpr const char* kSetRefreshStatusCallback = "SetRefreshStatusCallback";
    static constexpr const char* kRefreshStatus = "RefreshStatus";
    /// The callback object handed to the native side, and its method.
    static constexpr const char* kCallbackInterface = "Tamsel.Authentication.iOS.RefreshStatusCallback";
    static constexpr const char* kCallbackMethod = "OnRefreshStatusCompleted";

    iOSAuthenticationService(std::string_view bundleIdentifier, std::string_view enterpriseMarker);
    ~iOSAuthenticationService() override;
    iOSAuthenticationService(const iOSAuthenticationService&) = delete;
    iOSAuthenticationService& operator=(const iOSAuthenticationService&) = delete;

    bool IsAuthenticated() const override { return m_IsAuthenticated; }
    /// On the phone, asks the native side for its status; elsewhere the
    /// stored value is answered again.
    void Refresh() override;

    /// True for an enterprise build.
    bool IsEnterprise() const { return m_IsEnterprise; }

    /// The native side's answer (main thread): every service takes it.
    static void OnRefreshStatusCompleted(bool isAuthenticated);

private:
    /// Raised with each native answer; every service listens while it lives.
    static Tamsel::Event<bool>& StatusRefreshed();
    void OnStatusRefreshed(bool isAuthenticated);
    /// Calls a native entry point on the phone; failures are logged.
    static void CallNative(std::string_view name, const auto&... args);

    bool m_IsEnterprise = false;
    bool m_IsAuthenticated = false;
    std::shared_ptr<Engine::JavaProxy> m_Callback;  // what the native side calls back
};

}  // namespace Tamsel::Authentication::iOS
