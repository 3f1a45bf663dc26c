#include "framework/device/networking/TamselInternetReachability.h"

#include "engine/Application.h"
#include "engine/net/InternetReachability.h"

namespace Tamsel::Network {

Tamsel::Event<bool>& TamselInternetReachability::ReachabilityChanged() {
    static Tamsel::Event<bool> s_Changed;
    static const bool s_ResetHookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.TamselInternetReachability.ReachabilityChanged",
                                          [] { s_Changed.Clear(); });
        return true;
    }();
    (void)s_ResetHookAdded;
    return s_Changed;
}

bool TamselInternetReachability::ReadReachable() {
    return Engine::InternetReachability::internetReachability() != Engine::NetworkReachability::NotReachable;
}

void TamselInternetReachability::Initialize() {
    SingletonComponent::Initialize();
    m_IsReachable = ReadReachable();
}

void TamselInternetReachability::Update() {
    const bool reachable = ReadReachable();
    if (reachable == m_IsReachable) return;
    m_IsReachable = reachable;
    ReachabilityChanged().Invoke(reachable);
}

}  // namespace Tamsel::Network
