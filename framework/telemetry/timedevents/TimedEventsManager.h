// Measures timed events for a back end that reports them itself: one timer
// per event name, advanced every frame (unscaled), reported through
// OnEventEnded when it ends, and written as a CSV line. The open timers are
// saved every few seconds with an integrity mark, so that timers left
// running when the app was closed are reported once at the next start.
// Timers longer than the telemetry's cut-off are dropped; with a flush
// threshold, a running timer reports in slices of that length and a shorter
// one waits, stopped, to be resumed by the next start of its event.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/platform/DateTime.h"
#include "framework/telemetry/core/EventParameters.h"
#include "framework/telemetry/timedevents/TelemetryTimer.h"
#include "framework/telemetry/timedevents/TimedEventsLogger.h"

namespace Tamsel::Analytics::TimedEvents {

class TimedEventsManager {
public:
    static constexpr std::string_view LogTag = "TimedEventsManager";
    static constexpr std::string_view DefaultSaveManagerKey = "TimedTelemetryEvents";
    static constexpr std::string_view ValidationKeySuffix = "Validation";
    static constexpr std::string_view LoadFailedDebugType = "Failed to load timed events. Invalid hash.";

    /// Reports the timers the previous run left open at once: to the CSV log
    /// and to `onEventEnded`, which is OnEventEnded from the start.
    explicit TimedEventsManager(std::string saveManagerKey = std::string(DefaultSaveManagerKey),
                                std::function<void(const TelemetryTimer&)> onEventEnded = nullptr);
    ~TimedEventsManager();
    TimedEventsManager(const TimedEventsManager&) = delete;
    TimedEventsManager& operator=(const TimedEventsManager&) = delete;

    /// Ends a running timer of the name first; then starts a new one (id: the
    /// session id, "_" and a counter, written into the parameters as
    /// "EVENT_ID") or resumes the one that ended below the flush threshold.
    void StartTimedEvent(std::string_view eventName, EventParameters* parameters);
    void StartTimedEvent(std::string_view eventName, EventParameters parameters = {});
    /// The parameters of the end are not used.
    void EndTimedEvent(std::string_view eventName, const EventParameters* parameters = nullptr);
    /// Forgets every timer and saves the empty set.
    void ClearTimers();
    /// One frame; called by the engine's update phase.
    void Update();

    std::function<void(const TelemetryTimer&)> OnEventEnded;
    std::function<void()> OnLoadValidationFailed;

    TimedEventsLogger& Logger() { return *_logger; }
    bool IsLoggingEnabled() const { return _isLoggingEnabled; }
    void SetLoggingEnabled(bool enabled);

    bool IsDebugEnabled = false;
    bool IsHandlingPauseManager = false;
    bool IsPaused = false;
    /// Seconds between flushes of the saved timers; 0 = never.
    float AutoFlushInterval = 0.0f;
    float AutoSaveInterval = 5.0f;
    /// Seconds; 0 = every end reports.
    float FlushThreshold = 0.0f;

    const std::string& SessionId() const { return _sessionId; }
    const std::string& SaveManagerKey() const { return _saveManagerKey; }
    /// The timer of the name, or null.
    const TelemetryTimer* FindTimer(std::string_view eventName) const;
    std::size_t TimerCount() const { return _eventTimers.size(); }

    /// The salt of the integrity mark: the app's package identifier.
    static std::string TimerValidationHashSalt();
    /// The upper-case MD5 of salt + text.
    static std::string ValidationHash(std::string_view text);

private:
    using TimerTable = std::map<std::string, TelemetryTimer, std::less<>>;

    bool CheckInitialized(std::string_view eventName) const;
    void FlushTimedEvent(std::string_view eventName);
    void FlushSavedTimers();
    void SaveTimers(const std::string& key, const TimerTable& timers);
    TimerTable LoadTimers(const std::string& key);
    void DebugLog(std::string_view message) const;
    std::string UpdateHookTag() const;

    Platform::DateTime _initializationTime;
    TimerTable _eventTimers;
    std::vector<std::string> _thresholdedTimers;
    bool _isLoggingEnabled = true;
    bool _isInitialized = false;
    float _autoFlushTimer = 0.0f;
    float _autoSaveTimer = 0.0f;
    int _eventCount = 0;
    std::string _saveManagerKey = std::string(DefaultSaveManagerKey);
    std::string _sessionId;
    std::unique_ptr<TimedEventsLogger> _logger;
};

}  // namespace Tamsel::Analytics::TimedEvents
