/*
 * Keeps a UTC clock that is anchored at one moment and moves on with the engine's running time,
 * and judges whether it can be trusted. Initialize loads the configuration and asks the network;
 * Refresh asks again on resume, when the network returns and from Update while trust is missing.
 * OnTimeReceived takes an answer, stores it, zeroes the counter, moves the anchor and raises the
 * events. Trust holds the clock against the stored server time, and the counter against the same
 * margin. The state is static, and values written before a save manager exists wait in it.
 */
#include "framework/device/ntp/ValidatedTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "engine/Application.h"
#include "engine/RuntimeInitialize.h"
#include "engine/Time.h"
#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/device/ntp/NtpClient.h"
#include "framework/device/ntp/ValidatedTimeConfiguration.h"
#include "framework/device/ntp/ValidatedTimeDebugGUI.h"

namespace Tamsel::Ntp {

using Platform::DateTime;
using Platform::eDateTimeKind;
using Platform::TimeSpan;

namespace {

// The defaults make the clock usable before any answer: it starts from the device's time at the
// moment the state is created. A reset assigns a fresh ClockState, which takes both readings
// again.
struct ClockState {
    std::shared_ptr<ValidatedTimeConfiguration> configuration;
    bool hasReceivedServerResponse = false;
    DateTime referenceTime = DateTime::UtcNow();
    double referenceTimestamp = Engine::Time::realtimeSinceStartupAsDouble();
    long lastIntervalChecked = -1;  // the last multiple of the interval the per-frame check went on at
    long lastSecondChecked = -1;    // the whole second of that check
    // Only compared with the current manager, never dereferenced, so it may outlive the manager it
    // points to.
    const Saving::SaveManager* keysDeclaredFor = nullptr;
    // Values written while no save manager existed (an answer can come
    // before the save module has started): kept, read back, and stored as
    // soon as a save manager exists.
    std::optional<std::string> pendingServerTime;
    std::optional<int> pendingSecondsSinceServerResponse;
    // The last stored texts read and what they read as.
    std::string serverTimeText;
    DateTime serverTime;
    bool hasServerTimeText = false;
};

// The reset hook is added once, on the first call. It assigns to the static object instead of
// replacing it, so references handed out earlier stay valid.
ClockState& State() {
    static ClockState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Ntp.ValidatedTime", [] { s_State = ClockState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

std::unique_ptr<NtpClient>& ClientSlot() {
    static std::unique_ptr<NtpClient> s_ntpClient;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Ntp.ValidatedTime.Client", [] { s_ntpClient.reset(); });
        return true;
    }();
    (void)s_Hooked;
    return s_ntpClient;
}

/// The save manager when one exists, with the clock's keys declared secure.
Saving::SaveManager* SaveManagerWithKeys() {
    if (Saving::SaveManager::IsInstanceNull()) return nullptr;
    Saving::SaveManager* manager = Saving::SaveManager::Instance();
    ClockState& state = State();
    // A save manager that differs from the last one has not been told about the keys, so they are
    // declared again before its first load or save here.
    if (state.keysDeclaredFor != manager) {
        manager->AddEncryptedKey(ValidatedTime::UtcServerTimeKey);
        manager->AddEncryptedKey(ValidatedTime::SecondsSinceServerResponseKey);
        state.keysDeclaredFor = manager;
    }
    return manager;
}

// Reads at most maxDigits digits and leaves `at` behind them, even when there are too few. A month
// of "123/" reads as 12, and the left-over 3 then fails the test for the slash.
bool ParseFixedDigits(std::string_view text, std::size_t& at, int minDigits, int maxDigits, int& value) {
    std::size_t digits = 0;
    value = 0;
    while (at < text.size() && digits < static_cast<std::size_t>(maxDigits) && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++digits;
    }
    return digits >= static_cast<std::size_t>(minDigits);
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

// ---- reading the clock -------------------------------------------------------

DateTime ValidatedTime::UtcTime() {
    const ClockState& state = State();
    // The device's clock is not read here, so changing it during a run does not move this clock
    // until the next ReAnchor.
    const double elapsed = Engine::Time::realtimeSinceStartupAsDouble() - state.referenceTimestamp;
    return DateTime(state.referenceTime.Ticks(), eDateTimeKind::Utc) + TimeSpan::FromSeconds(elapsed);
}

DateTime ValidatedTime::LocalTime() { return UtcTime().ToLocalTime(); }

bool ValidatedTime::IsTrusted() {
    const ValidatedTimeConfiguration* configuration = Configuration();
    // Before Initialize has loaded the configuration there is no margin to judge by, and the clock
    // counts as not trusted.
    if (configuration == nullptr) return false;
    return IsClientTimeTrusted(UtcTime(), UtcServerTime(), SecondsSinceServerResponse(), *configuration);
}

bool ValidatedTime::IsClientTimeTrusted(const DateTime& clientTime, const DateTime& serverTime, int drift,
                                        const ValidatedTimeConfiguration& configuration) {
    // The difference may equal the margin, but the drift must stay below it: with a margin of 300
    // s, a difference of 300 s and a drift of 299 pass, while a drift of 300 fails. The stored
    // server time stands still while the clock runs on, so trust ends with time unless a new
    // answer comes.
    return ApproximatelyEquals(clientTime, serverTime, configuration.ErrorMargin) &&
           configuration.ErrorMargin.TotalSeconds() > static_cast<double>(drift);
}

// Subtracts the earlier time from the later one, so the margin applies in both directions.
bool ValidatedTime::ApproximatelyEquals(const DateTime& a, const DateTime& b, const TimeSpan& margin) {
    if (a > b) return (a - b) <= margin;
    if (a < b) return (b - a) <= margin;
    return true;
}

// Subscribers are dropped on a reset, while the event object itself stays in place for callers
// that hold the reference.
Tamsel::Event<ValidatedTime*>& ValidatedTime::ResponseReceived() {
    static Tamsel::Event<ValidatedTime*> s_Event;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Ntp.ValidatedTime.ResponseReceived", [] { s_Event.Clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Event;
}

Tamsel::Event<bool>& ValidatedTime::TrustChanged() {
    static Tamsel::Event<bool> s_Event;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Ntp.ValidatedTime.TrustChanged", [] { s_Event.Clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Event;
}

std::string ValidatedTime::ToString() const {
    return "IsTrusted=\"" + std::string(IsTrusted() ? "True" : "False") + "\", LocalTime=\"" +
           FormatInvariant(LocalTime()) + "\", UtcTime=\"" + FormatInvariant(UtcTime()) + "\"";
}

ValidatedTimeConfiguration* ValidatedTime::Configuration() { return State().configuration.get(); }

NtpClient& ValidatedTime::Client() {
    std::unique_ptr<NtpClient>& client = ClientSlot();
    if (!client) client = std::make_unique<NtpClient>();
    return *client;
}

// ---- the stored values ------------------------------------------------------

std::string ValidatedTime::FormatInvariant(const DateTime& time) {
    char text[32];
    // The text has 19 characters and carries neither the fraction of the second nor the kind;
    // ParseInvariant reads it back as UTC.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", time.Month(), time.Day(), time.Year(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

std::optional<DateTime> ValidatedTime::ParseInvariant(std::string_view text) {
    text = Trim(text);
    // "M/d/yyyy H:mm:ss", the form the clock writes; the time of day may be left out.
    std::size_t at = 0;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (ParseFixedDigits(text, at, 1, 2, month) && Expect(text, at, '/') && ParseFixedDigits(text, at, 1, 2, day) &&
        Expect(text, at, '/') && ParseFixedDigits(text, at, 4, 4, year)) {
        // A date alone ends here and keeps 00:00:00. Once the date has matched, a malformed rest
        // such as "1/2/2024 3:04" gives no value and does not reach the general parser below.
        bool ok = at == text.size();
        if (!ok && Expect(text, at, ' ')) {
            ok = ParseFixedDigits(text, at, 1, 2, hour) && Expect(text, at, ':') &&
                 ParseFixedDigits(text, at, 2, 2, minute) && Expect(text, at, ':') &&
                 ParseFixedDigits(text, at, 2, 2, second) && at == text.size();
        }
        if (!ok || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
        // The range test lets 2/30 through, as it does not know the length of a month; the
        // constructor throws for it.
        try {
            return DateTime(year, month, day, hour, minute, second, 0, eDateTimeKind::Utc);
        } catch (const std::exception&) {
            return std::nullopt;  // a day the month does not have
        }
    }
    return DateTime::TryParse(text);
}

DateTime ValidatedTime::UtcServerTime() {
    ClockState& state = State();
    Saving::SaveManager* manager = SaveManagerWithKeys();
    // Past this line a null manager means that a pending value exists, which is why the load below
    // needs no test of its own.
    if (manager == nullptr && !state.pendingServerTime) return DateTime();
    const std::string text =
        state.pendingServerTime ? *state.pendingServerTime : manager->Load(UtcServerTimeKey, std::string_view());
    // IsTrusted comes through here often, so the text is parsed only when it has changed.
    // Comparing the text also notices a value that was saved elsewhere. An unreadable text is
    // remembered as a default DateTime.
    if (!state.hasServerTimeText || text != state.serverTimeText) {
        state.serverTimeText = text;
        state.serverTime = ParseInvariant(text).value_or(DateTime());
        state.hasServerTimeText = true;
    }
    return state.serverTime;
}

int ValidatedTime::SecondsSinceServerResponse() {
    if (State().pendingSecondsSinceServerResponse) return *State().pendingSecondsSinceServerResponse;
    Saving::SaveManager* manager = SaveManagerWithKeys();
    if (manager == nullptr) return 0;
    const std::string stored = manager->Load(SecondsSinceServerResponseKey, std::string_view());
    std::string_view text = Trim(stored);
    // from_chars accepts no plus sign, so it is removed first. Text that is not wholly a number,
    // or does not fit an int, counts as 0.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

void ValidatedTime::StoreServerTime(const DateTime& time) {
    if (Saving::SaveManager* manager = SaveManagerWithKeys())
        manager->SaveThreadSafe(std::string(UtcServerTimeKey), FormatInvariant(time));
    else
        State().pendingServerTime = FormatInvariant(time);
}

void ValidatedTime::StoreSecondsSinceServerResponse(int seconds) {
    if (Saving::SaveManager* manager = SaveManagerWithKeys())
        manager->SaveThreadSafe(std::string(SecondsSinceServerResponseKey), std::to_string(seconds));
    else
        State().pendingSecondsSinceServerResponse = seconds;
}

void ValidatedTime::StorePendingValues() {
    ClockState& state = State();
    // Update calls this each frame, so the usual case of nothing pending leaves before the save
    // manager is touched.
    if (!state.pendingServerTime && !state.pendingSecondsSinceServerResponse) return;
    Saving::SaveManager* manager = SaveManagerWithKeys();
    if (manager == nullptr) return;
    // Stored at once, so that reads go on seeing them.
    if (state.pendingServerTime) manager->Save(UtcServerTimeKey, *state.pendingServerTime);
    if (state.pendingSecondsSinceServerResponse)
        manager->Save(SecondsSinceServerResponseKey, std::to_string(*state.pendingSecondsSinceServerResponse));
    // Reads prefer the pending values, so they must be cleared after the saves, or they would hide
    // everything stored later.
    state.pendingServerTime.reset();
    state.pendingSecondsSinceServerResponse.reset();
}

// ---- answers ----------------------------------------------------------------

void ValidatedTime::ReAnchor(const DateTime& utcTime) {
    ClockState& state = State();
    state.referenceTime = DateTime(utcTime.Ticks(), eDateTimeKind::Utc);
    state.referenceTimestamp = Engine::Time::realtimeSinceStartupAsDouble();
}

void ValidatedTime::Refresh() {
    // Until a server has answered, the clock follows the device's time and is set to it again at
    // each refresh. After an answer the anchor stays, even if this request fails.
    if (!State().hasReceivedServerResponse) ReAnchor(DateTime::UtcNow());
    Networking::TamselInternetReachability* reachability = Networking::TamselInternetReachability::Instance();
    if (reachability == nullptr || !reachability->IsInternetReachable()) return;
    Client().RequestInternetTime(NtpClient::ResponseHandler(&ValidatedTime::OnTimeReceived), nullptr, RequestTimeout);
}

void ValidatedTime::OnTimeReceived(DateTime answer) {
    Detamsel::Log(LogTag, "NTP Time Received: " + FormatInvariant(answer));
    // An answer not later than the stored server time changes nothing and raises no event. The
    // stored time has whole seconds: after an answer at 12:00:05.100, one at 12:00:05.300 still
    // counts as later than the stored 12:00:05.
    if (answer <= UtcServerTime()) return;
    // Taken before the stores and ReAnchor, which change the values that IsTrusted compares.
    const bool wasTrusted = IsTrusted();
    State().hasReceivedServerResponse = true;
    StoreSecondsSinceServerResponse(0);
    StoreServerTime(answer);
    ReAnchor(answer);
    // The anchor has already moved, so handlers read the new time. They must accept null, because
    // an answer can arrive while no instance exists.
    ResponseReceived().Invoke(IsInstanceNull() ? nullptr : Instance());
    if (TrustChanged().Count() > 0) {
        const bool trusted = IsTrusted();
        if (trusted != wasTrusted) TrustChanged().Invoke(trusted);
    }
}

void ValidatedTime::SetTrustedReference(const DateTime& utcTime) {
    // Local times are converted; for any other kind the ticks are taken as UTC. At UTC+2 a local
    // 14:00 becomes 12:00, while an unspecified 14:00 stays 14:00.
    const DateTime utc = utcTime.Kind() == eDateTimeKind::Local ? utcTime.ToUniversalTime()
                                                                : DateTime(utcTime.Ticks(), eDateTimeKind::Utc);
    // Unlike OnTimeReceived, this accepts a time earlier than the stored one and raises no event.
    State().hasReceivedServerResponse = true;
    if (Saving::SaveManager* manager = SaveManagerWithKeys()) {
        manager->Save(SecondsSinceServerResponseKey, std::string("0"));
        manager->Save(UtcServerTimeKey, FormatInvariant(utc));
    }
    ReAnchor(utc);
}

void ValidatedTime::ClearTrustedReference() {
    // The stored server time and counter stay. With the flag down, later refreshes set the clock
    // to the device's time again.
    State().hasReceivedServerResponse = false;
    ReAnchor(DateTime::UtcNow());
}

bool ValidatedTime::HasTrustedReference() { return State().hasReceivedServerResponse; }

// ---- the instance -----------------------------------------------------------

void ValidatedTime::RegisterLoadHook() {
    Engine::RuntimeInitialize::Register(Engine::RuntimeInitializeLoadType::AfterSceneLoad, "Tamsel.Ntp.ValidatedTime",
                                        [] {
                                            PrewarmInstance();
                                            ValidatedTimeDebugGUI::Install();
                                        });
}

void ValidatedTime::Initialize() {
    SingletonComponent::Initialize();
    ClockState& state = State();
    // The configuration belongs to the static state, so a later instance uses the one already
    // loaded.
    if (!state.configuration) {
        state.configuration = Configurations::DynamicConfiguration::Create<ValidatedTimeConfiguration>();
        state.configuration->Load();
    }
    (void)SaveManagerWithKeys();
    // Comes after the load, since the trust check made for an answer is false without a
    // configuration.
    Refresh();
}

void ValidatedTime::OnEnable() {
    SingletonComponent::OnEnable();
    // The flag keeps the handler from being added twice and tells OnDisable whether there is one
    // to remove. Without a reachability instance nothing is added until the next OnEnable.
    if (m_SubscribedToReachability || Networking::TamselInternetReachability::IsInstanceNull()) return;
    Networking::TamselInternetReachability::ReachabilityChanged().Add(
        Tamsel::Delegate<void(bool)>(this, &ValidatedTime::OnReachabilityChanged));
    m_SubscribedToReachability = true;
}

void ValidatedTime::OnDisable() {
    if (m_SubscribedToReachability)
        Networking::TamselInternetReachability::ReachabilityChanged().Remove(
            Tamsel::Delegate<void(bool)>(this, &ValidatedTime::OnReachabilityChanged));
    m_SubscribedToReachability = false;
    SingletonComponent::OnDisable();
}

void ValidatedTime::OnReachabilityChanged(bool reachable) {
    if (reachable) Refresh();
}

void ValidatedTime::OnApplicationPause(bool paused) {
    if (!paused) Refresh();
}

void ValidatedTime::Update() {
    // Runs before the configuration test, so waiting values are stored even without one, and
    // before the counter is read below.
    StorePendingValues();
    ClockState& state = State();
    if (!state.configuration) return;
    const int interval = state.configuration->RefreshInterval;
    int growth = 0;
    if (interval > 0) {
        // The count waits for the save manager (the save module starts after
        // the clock), so that start-up's count adds to the stored counter.
        if (SaveManagerWithKeys() == nullptr) return;
        // Once per multiple of the interval reached by the whole seconds of
        // running time; a long frame that passes several counts each.
        const long second = static_cast<long>(std::floor(Engine::Time::realtimeSinceStartupAsDouble()));
        const long multiple = second / interval;
        // Leaves on the frames that reach no new multiple, so with a positive interval both the
        // counter and the trust check below run once per multiple.
        if (second == state.lastSecondChecked || multiple <= state.lastIntervalChecked) return;
        // With an interval of 10 and a last multiple of 2, a frame at second 45 reaches multiple
        // 4: two were crossed and the counter grows by 20. The first check counts one interval,
        // however long the engine has been running.
        const long crossed = state.lastIntervalChecked < 0 ? 1 : multiple - state.lastIntervalChecked;
        state.lastIntervalChecked = multiple;
        state.lastSecondChecked = second;
        growth = static_cast<int>(std::min<long>(crossed * interval, 1L << 30));
    }
    if (growth > 0)
        StoreSecondsSinceServerResponse(static_cast<int>(std::min<long long>(
            std::numeric_limits<int>::max(), static_cast<long long>(SecondsSinceServerResponse()) + growth)));
    // With an interval of 0 or less this is reached every frame, and the counter does not grow.
    if (!IsTrusted()) Refresh();
}

}  // namespace Tamsel::Ntp
