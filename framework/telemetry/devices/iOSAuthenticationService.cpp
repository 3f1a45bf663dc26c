/*
 * Keeps an answer made of two parts: the enterprise flag, fixed at construction, and the last
 * status the native side reported. Refresh sends the question out; the reply comes through the
 * callback proxy into a static event, and OnStatusRefreshed merges it with the flag and raises
 * Updated on a change.
 */
#include "framework/telemetry/devices/iOSAuthenticationService.h"

#include <exception>

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/NativeFunctions.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Authentication::iOS {

namespace {

constexpr std::string_view kNativeAuthenticatorLogTag = "iOSAuthenticationService";

bool OnPhone() { return Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer; }

}  // namespace

Tamsel::Event<bool>& iOSAuthenticationService::StatusRefreshed() {
    static Tamsel::Event<bool> s_StatusRefreshed;
    return s_StatusRefreshed;
}

void iOSAuthenticationService::CallNative(std::string_view name, const auto&... args) {
    if (!OnPhone()) return;
    try {
        Engine::NativeFunctions::Call(name, args...);
    } catch (const std::exception& e) {
        Debugging::Detamsel::LogErrorFormat(kNativeAuthenticatorLogTag, "The native authenticator failed in {0}: {1}",
                                            name, e.what());
    }
}

// The empty-marker test is needed because find on an empty text succeeds at position 0, which
// would make every build an enterprise one. The flag does not show in IsAuthenticated until the
// first refresh or answer.
iOSAuthenticationService::iOSAuthenticationService(std::string_view bundleIdentifier, std::string_view enterpriseMarker)
    : m_IsEnterprise(!enterpriseMarker.empty() && bundleIdentifier.find(enterpriseMarker) != std::string_view::npos),
      m_Callback(std::make_shared<Engine::JavaProxy>(kCallbackInterface)) {
    m_Callback->Handle(kCallbackMethod, [](const Engine::JavaArgs& args) {
        OnRefreshStatusCompleted(!args.empty() && args.front().As<bool>(kCallbackMethod));
    });
    // Listening starts before the callback is handed over, so an answer given during that call is
    // not missed.
    StatusRefreshed().Add(Tamsel::Delegate<void(bool)>(this, &iOSAuthenticationService::OnStatusRefreshed));
    CallNative(kSetRefreshStatusCallback, m_Callback);
}

iOSAuthenticationService::~iOSAuthenticationService() {
    StatusRefreshed().Remove(Tamsel::Delegate<void(bool)>(this, &iOSAuthenticationService::OnStatusRefreshed));
    // The native side may still hold the callback: it does nothing from now on.
    m_Callback->Handle(kCallbackMethod, [](const Engine::JavaArgs&) {});
}

void iOSAuthenticationService::OnRefreshStatusCompleted(bool isAuthenticated) {
    StatusRefreshed().Invoke(isAuthenticated);
}

void iOSAuthenticationService::OnStatusRefreshed(bool isAuthenticated) {
    const bool value = isAuthenticated || m_IsEnterprise;
    if (value == m_IsAuthenticated) return;
    m_IsAuthenticated = value;
    Updated.Invoke(this);
}

void iOSAuthenticationService::Refresh() {
    if (!OnPhone()) {
        // Merges the enterprise flag in without a native call: with a stored false and the flag
        // set, the first call gives true and raises Updated, and the next changes nothing.
        OnStatusRefreshed(m_IsAuthenticated);
        return;
    }
    CallNative(kRefreshStatus);
}

}  // namespace Tamsel::Authentication::iOS
