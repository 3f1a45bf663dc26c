// Whether the internet can be reached now. A persistent object named
// "TamselInternetReachability" carries the component; the Android side
// addresses its reports to that name ("InternetIsReachableCallback" with
// "true" or "false"), now and on every change. On other platforms the
// engine's reachability stands in for those reports: the component reads it
// once a frame and reports a change between reachable and not.
//
// Two debug overrides live in the preference store: a fail rate (a share of
// the reads that answer "not reachable") and a forced network status, which
// behaves like a report from the Android side. The fail rate's draws come
// from a generator of their own, so reachability reads never shift the
// game's seeded random sequence.
#pragma once

#include <random>
#include <string_view>

#include "engine/Event.h"
#include "engine/net/InternetReachability.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"

namespace Tamsel::Networking {

class TamselInternetReachability : public Patterns::Singleton::SingletonComponent<TamselInternetReachability> {
public:
    static constexpr std::string_view FailRateKey = "TamselInternetReachability:FailRate";
    static constexpr std::string_view NetworkStatusKey = "TamselInternetReachability:NetworkStatus";
    /// The Android side's class and its registration method.
    static constexpr std::string_view JavaClassName = "com.tamsel.networking.NetworkReachability";
    static constexpr std::string_view InitializeMethod = "InitializeReachabilityWrapper";
    /// The message the Android side sends to the object.
    static constexpr std::string_view CallbackMessage = "InternetIsReachableCallback";

    /// Raised with the new reachability when a report changes it (main thread).
    static Tamsel::Event<bool>& ReachabilityChanged();

    /// True when a report said reachable or the network status is 1 or 2,
    /// unless this read falls in the fail rate's share.
    bool IsInternetReachable();

    /// The share of reads that answer "not reachable" (0 never, 1 always).
    static float FailRate();
    static void SetFailRate(float rate);

    /// The forced status when the preference holds one, else the engine's.
    Engine::NetworkReachability NetworkReachability() const;
    /// Forces the status (kept in the preference store); while the app is
    /// playing it is also reported as a change.
    void SetNetworkReachability(Engine::NetworkReachability value);

    /// A report from the Android side: "true" in any case means reachable,
    /// anything else not. A repeated status raises nothing.
    void InternetIsReachableCallback(std::string_view status);

    void Initialize() override;
    /// Removes every handler of ReachabilityChanged.
    void Clear() override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool IsReachableStatus(Engine::NetworkReachability status) {
        return status != Engine::NetworkReachability::NotReachable;
    }

    bool m_ReportsEngineStatus = false;  // not on Android: the engine's value stands in for reports
    bool m_LastEngineStatus = false;     // the engine's reachability as last reported
    std::minstd_rand m_FailDraws{0x5EEDu};
};

}  // namespace Tamsel::Networking
