/*
 * Holds one reachable flag for the whole process and turns status reports into changes of it.
 * Reports come from Android messages, from the per-frame poll or from a forced status, and they
 * all pass through InternetIsReachableCallback, which raises the event only when the flag flips. A
 * read combines the flag with the current network status and may then be failed by a random draw.
 */
#include "framework/device/networking/TamselInternetReachability.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/animation/MessageTable.h"
#include "engine/platform/JavaBridge.h"

namespace Tamsel::Networking {

namespace {

// The last status reported: true until an instance initialises outside the
// editor.
bool& InternetReachableFlag() {
    static bool s_isInternetReachable = true;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Networking.TamselInternetReachability",
                                          [] { s_isInternetReachable = true; });
        return true;
    }();
    (void)s_Hooked;
    return s_isInternetReachable;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a holds.
    // The casts keep negative char values away from std::tolower, where they are undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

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

float TamselInternetReachability::FailRate() { return Engine::PlayerPrefs::GetFloat(FailRateKey, 0.0f); }

void TamselInternetReachability::SetFailRate(float rate) { Engine::PlayerPrefs::SetFloat(FailRateKey, rate); }

Engine::NetworkReachability TamselInternetReachability::NetworkReachability() const {
    if (Engine::PlayerPrefs::HasKey(NetworkStatusKey)) {
        const int forced = Engine::PlayerPrefs::GetInt(NetworkStatusKey, 0);
        // A stored number outside 0 to 2 is not cast: 1 becomes the status with that value, 7
        // becomes NotReachable.
        return forced >= 0 && forced <= 2 ? static_cast<Engine::NetworkReachability>(forced)
                                          : Engine::NetworkReachability::NotReachable;
    }
    return Engine::InternetReachability::internetReachability();
}

void TamselInternetReachability::SetNetworkReachability(Engine::NetworkReachability value) {
    // Stored before the report, so a handler that reads the status sees the new one. Where the
    // poll runs, it may notice the same change next frame; that repeat is dropped because the flag
    // already matches.
    Engine::PlayerPrefs::SetInt(NetworkStatusKey, static_cast<int>(value));
    if (Engine::Application::isPlaying()) InternetIsReachableCallback(IsReachableStatus(value) ? "True" : "False");
}

bool TamselInternetReachability::IsInternetReachable() {
    // Either source is enough: after a "false" report the read still goes on while the network
    // status is reachable.
    const bool reachable = InternetReachableFlag() || IsReachableStatus(NetworkReachability());
    if (!reachable) return false;
    // A rate of 0 passes every read without a draw.
    const float rate = FailRate();
    if (rate <= 0.0f) return true;
    // With a rate of 0.25 a draw of 0.1 fails the read and 0.6 passes it; at 1 no draw is greater,
    // so every read fails. Each read draws afresh, so two in a row may differ.
    return rate < std::uniform_real_distribution<float>(0.0f, 1.0f)(m_FailDraws);
}

void TamselInternetReachability::InternetIsReachableCallback(std::string_view status) {
    const bool reachable = EqualsIgnoringCase(status, "true");
    bool& flag = InternetReachableFlag();
    if (reachable == flag) return;
    // Set before the event, so handlers that ask again meet the new value.
    flag = reachable;
    ReachabilityChanged().Invoke(reachable);
}

void TamselInternetReachability::Initialize() {
    SingletonComponent::Initialize();
    if (Engine::Application::isEditor()) return;
    // Lowered before the Java call, so a report made during that call is not overwritten. In the
    // editor this is not reached and the flag stays as it was.
    InternetReachableFlag() = false;
    if (Engine::Application::platform() == Engine::RuntimePlatform::Android) {
        // The Android side reports now and on every change, by name.
        Engine::JavaClass javaClass(JavaClassName);
        struct Release {
            Engine::JavaClass& handle;
            ~Release() { handle.Dispose(); }
        } release{javaClass};
        javaClass.CallStatic<void>(InitializeMethod, gameObject()->name());
        return;
    }
    // Elsewhere the engine's value is the report: the status now, then its changes.
    m_ReportsEngineStatus = true;
    m_LastEngineStatus = IsReachableStatus(NetworkReachability());
    // Written directly, without raising the event: the starting status is not a change.
    InternetReachableFlag() = m_LastEngineStatus;
}

void TamselInternetReachability::Awake() {
    SingletonComponent::Awake();
    Engine::MessageTable::Register(this, CallbackMessage,
                                   [this](std::string_view status) { InternetIsReachableCallback(status); });
}

void TamselInternetReachability::Update() {
    if (!m_ReportsEngineStatus) return;
    const bool reachable = IsReachableStatus(NetworkReachability());
    // Compared with the last polled status, not with the flag, so the poll does not undo a report
    // that came by message.
    if (reachable == m_LastEngineStatus) return;
    m_LastEngineStatus = reachable;
    InternetIsReachableCallback(reachable ? "true" : "false");
}

void TamselInternetReachability::Clear() {
    SingletonComponent::Clear();
    ReachabilityChanged().Clear();
}

void TamselInternetReachability::OnDestroy() {
    // The handler registered in Awake captures this object and must not outlive it.
    Engine::MessageTable::UnregisterAll(this);
    SingletonComponent::OnDestroy();
}

}  // namespace Tamsel::Networking
