// The clock the player cannot wind forward by changing the device's date.
// It anchors on the last accepted network time answer and counts on with
// the engine's real time since start-up; it keeps the last server time and
// a running-time counter in the save manager's signed save file, and says
// whether its time may be believed: when it is within the configured margin
// of the stored server time and the counter has not yet run past the margin.
//
// The state is static: callers read UtcTime, LocalTime and IsTrusted
// without touching the instance. The instance (made by a load-time hook
// after the first scene has loaded) loads the "ValidatedTime" configuration,
// asks the network at start, on resume, when the internet comes back and,
// while untrusted, once per refresh interval, and grows the counter by the
// interval for each interval of running time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"
#include "framework/core/platform/DateTime.h"

namespace Tamsel::Ntp {

class NtpClient;
class ValidatedTimeConfiguration;

class ValidatedTime : public Patterns::Singleton::SingletonComponent<ValidatedTime> {
public:
    static constexpr std::string_view LogTag = "ValidatedTime";
    static constexpr std::string_view UtcServerTimeKey = "Tamsel.Ntp.ValidatedTime.UtcServerTime";
    static constexpr std::string_view SecondsSinceServerResponseKey =
        "Tamsel.Ntp.ValidatedTime.SecondsSinceServerResponse";
    /// Each attempt of a query gets this many seconds.
    static constexpr float RequestTimeout = 1.0f;

    /// The validated time now, in UTC.
    static Platform::DateTime UtcTime();
    /// UtcTime in the device's time zone.
    static Platform::DateTime LocalTime();
    /// Whether UtcTime may be believed (false until a configuration is loaded).
    static bool IsTrusted();

    /// Raised after each accepted server answer, with the instance.
    static Tamsel::Event<ValidatedTime*>& ResponseReceived();
    /// Raised with the new trust when an accepted answer changes it.
    static Tamsel::Event<bool>& TrustChanged();

    /// "IsTrusted="…", LocalTime="…", UtcTime="…"" (times as MM/dd/yyyy HH:mm:ss).
    std::string ToString() const;

    /// Test seam: takes the time as an accepted answer as of now, whatever
    /// the stored server time (stored with a counter of 0 when a save
    /// manager exists); a local time is converted to UTC first.
    static void SetTrustedReference(const Platform::DateTime& utcTime);
    /// Test seam: forgets the answers of this run: the device's clock again.
    static void ClearTrustedReference();
    /// True once an answer was accepted in this run.
    static bool HasTrustedReference();

    /// The load-time hook that prewarms the instance after the first scene
    /// has loaded (and, in development builds, installs its debug overlay).
    static void RegisterLoadHook();

    /// The stored values (defaults when missing or unreadable).
    static Platform::DateTime UtcServerTime();
    static int SecondsSinceServerResponse();
    /// The configuration in force, null before the instance initialised.
    static ValidatedTimeConfiguration* Configuration();
    /// The network time client the clock asks.
    static NtpClient& Client();

    /// "MM/dd/yyyy HH:mm:ss"; and its reading (also the round-trip form).
    static std::string FormatInvariant(const Platform::DateTime& time);
    static std::optional<Platform::DateTime> ParseInvariant(std::string_view text);

    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    static void Refresh();
    static void OnTimeReceived(Platform::DateTime answer);
    static void ReAnchor(const Platform::DateTime& utcTime);
    static bool IsClientTimeTrusted(const Platform::DateTime& clientTime, const Platform::DateTime& serverTime,
                                    int drift, const ValidatedTimeConfiguration& configuration);
    static bool ApproximatelyEquals(const Platform::DateTime& a, const Platform::DateTime& b,
                                    const Platform::TimeSpan& margin);
    static void StoreServerTime(const Platform::DateTime& time);
    static void StoreSecondsSinceServerResponse(int seconds);
    static void StorePendingValues();
    void OnReachabilityChanged(bool reachable);

    bool m_SubscribedToReachability = false;
};

}  // namespace Tamsel::Ntp
