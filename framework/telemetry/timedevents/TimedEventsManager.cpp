/*
 * Keeps one timer per event name in _eventTimers and takes it from its start to its end.
 * StartTimedEvent adds or resumes an entry, Update advances the entries, and EndTimedEvent stops
 * one, then drops it, leaves it waiting or hands it to FlushTimedEvent, which calls OnEventEnded,
 * writes the log line and erases or restarts the timer. The table is also stored through the save
 * manager as JSON with a hash beside it, and the constructor loads and reports what it finds
 * there. A subscriber may change the table during a report, so names, not iterators, are carried
 * across one.
 */
#include "framework/telemetry/timedevents/TimedEventsManager.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/Application.h"
#include "engine/Time.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/security/Digest.h"
#include "framework/core/utilities/PlayerLoopHooks.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Analytics::TimedEvents {

namespace {

// Seconds with six decimals, as the debug lines show them.
std::string Seconds(float value) {
    // 48 bytes just hold the longest finite float: a sign, 39 digits, the point, six decimals and
    // the terminator.
    char text[48];
    std::snprintf(text, sizeof text, "%.6f", static_cast<double>(value));
    return text;
}

// The parameters of a debug line: " key: value," per pair, the outer blank and comma trimmed.
std::string DebugParameters(const EventParameters& parameters) {
    std::string text;
    for (const auto& [key, value] : parameters) text += " " + key + ": " + value + ",";
    // Two pairs a=1 and b=2 build " a: 1, b: 2,", 12 characters; the 10 from index 1 on are "a: 1,
    // b: 2".
    if (!text.empty()) text = text.substr(1, text.size() - 2);
    return text;
}

}  // namespace

// The order matters: the logger must exist and _isInitialized must be set before FlushSavedTimers,
// because FlushTimedEvent returns early while the flag is false and would leave the loaded timers
// unreported.
TimedEventsManager::TimedEventsManager(std::string saveManagerKey,
                                       std::function<void(const TelemetryTimer&)> onEventEnded)
    : OnEventEnded(std::move(onEventEnded)), _saveManagerKey(std::move(saveManagerKey)) {
    Utilities::PlayerLoopHooks::AddSubsystem(Engine::PlayerLoopPhase::Update, UpdateHookTag(), [this] { Update(); });
    _logger = std::make_unique<TimedEventsLogger>(_saveManagerKey + ".csv");
    _logger->IsEnabled = _isLoggingEnabled;
    _initializationTime = Platform::DateTime::Now();
    _sessionId = Security::Digest::ToHexUpper(Security::Digest::Md5(Engine::Application::deviceUniqueIdentifier() +
                                                                    std::to_string(_initializationTime.Ticks())));
    _isInitialized = true;
    FlushSavedTimers();
}

// The hook's lambda holds this, so it must go before the object does. Timers still open are
// neither reported nor saved here; the next start sees them as the last save left them.
TimedEventsManager::~TimedEventsManager() {
    Utilities::PlayerLoopHooks::RemoveSubsystem(Engine::PlayerLoopPhase::Update, UpdateHookTag());
}

// The address keeps the hooks of two managers with the same key apart. Constructor and destructor
// must get the same tag, which holds because the key is not changed after construction and the
// object cannot be copied.
std::string TimedEventsManager::UpdateHookTag() const {
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
    return std::string(LogTag) + "." + _saveManagerKey + "@" + address;
}

void TimedEventsManager::SetLoggingEnabled(bool enabled) {
    _isLoggingEnabled = enabled;
    if (_logger) _logger->IsEnabled = enabled;
}

std::string TimedEventsManager::TimerValidationHashSalt() { return Engine::Application::identifier(); }

// Saving and loading both hash through here, so a change to the salt, its place before the text or
// the digest makes timers saved earlier fail the check in LoadTimers.
std::string TimedEventsManager::ValidationHash(std::string_view text) {
    std::string salted = TimerValidationHashSalt();
    salted += text;
    return Security::Digest::ToHexUpper(Security::Digest::Md5(salted));
}

// The table's transparent comparison looks up the view without building a string. The pointer is
// good only until that timer is erased, which a report can do.
const TelemetryTimer* TimedEventsManager::FindTimer(std::string_view eventName) const {
    const auto found = _eventTimers.find(eventName);
    return found == _eventTimers.end() ? nullptr : &found->second;
}

bool TimedEventsManager::CheckInitialized(std::string_view eventName) const {
    if (_isInitialized) return true;
    Debugging::Detamsel::LogWarning(LogTag,
                                    "A TimedEventsManager is uninitialized for event " + std::string(eventName) + ".");
    return false;
}

// Passes the address of its own copy, so the id is written there and the caller's set stays as it
// was; the pointer overload writes into the caller's set.
void TimedEventsManager::StartTimedEvent(std::string_view eventName, EventParameters parameters) {
    StartTimedEvent(eventName, &parameters);
}

void TimedEventsManager::StartTimedEvent(std::string_view eventName, EventParameters* parameters) {
    if (!CheckInitialized(eventName) || eventName.empty()) return;
    EndTimedEvent(eventName);
    // An entry that is still here after the call above was stopped below the flush threshold, or
    // was started by a subscriber. It goes on with the id and parameters it already has.
    if (auto found = _eventTimers.find(eventName); found != _eventTimers.end()) {
        found->second.Start(false);
        DebugLog("Resumed timed event " + found->first + " at " + Seconds(found->second.AccumulatedTime) + " s.");
        return;
    }
    EventParameters local;
    EventParameters& params = parameters ? *parameters : local;
    // The counter moves only for new timers, so the third one of a session gets the suffix "_2".
    // The id must be in the parameters before they are turned into JSON, or the timer's JSON would
    // lack it.
    std::string eventId = _sessionId + "_" + std::to_string(_eventCount++);
    params.Set(TelemetryTimer::SerializedIdKey, eventId);
    TelemetryTimer timer(std::string(eventName), TelemetryTimer::ParametersToJson(params));
    timer.EventId = std::move(eventId);
    timer.IsHandlingPauseManager = IsHandlingPauseManager;
    timer.Start(true);
    _eventTimers.emplace(std::string(eventName), std::move(timer));
    DebugLog("Started timed event " + std::string(eventName) + " (" + DebugParameters(params) + ").");
}

void TimedEventsManager::EndTimedEvent(std::string_view eventName, const EventParameters* /*parameters*/) {
    if (!CheckInitialized(eventName) || eventName.empty()) return;
    const auto found = _eventTimers.find(eventName);
    if (found == _eventTimers.end()) return;
    TelemetryTimer& timer = found->second;
    timer.Stop();
    const float cutoff = static_cast<float>(TamselTelemetry::TimerCutoffThreshold());
    // Tested before the threshold, so an overlong timer is dropped without a report. Name and time
    // are copied first because erase destroys the entry they live in.
    if (timer.AccumulatedTime > cutoff) {
        const std::string name = found->first;
        const float time = timer.AccumulatedTime;
        _eventTimers.erase(found);
        Debugging::Detamsel::LogError("Removed timed event " + name + " (over cutoff: " + Seconds(time) + " / " +
                                      Seconds(cutoff) + ").");
        return;
    }
    // The timer stays in the table, stopped, for the next start to resume. With a threshold of 10,
    // an end at 4 s waits and an end at exactly 10 s reports; with 0 no time is below it.
    if (timer.AccumulatedTime < FlushThreshold) {
        DebugLog("Ended timed event " + found->first + " without a report: " + Seconds(timer.AccumulatedTime) +
                 " s is below the threshold of " + Seconds(FlushThreshold) + " s.");
        return;
    }
    DebugLog("Ended timed event " + found->first + " at " + Seconds(timer.AccumulatedTime) + " s.");
    FlushTimedEvent(eventName);
}

void TimedEventsManager::FlushTimedEvent(std::string_view eventName) {
    if (!CheckInitialized(eventName)) return;
    const auto found = _eventTimers.find(eventName);
    if (found == _eventTimers.end()) return;
    // Reported from a copy: a subscriber may start or end events of its own.
    const TelemetryTimer reported = found->second;
    if (OnEventEnded) OnEventEnded(reported);
    if (_logger) _logger->LogEvent(reported);
    DebugLog("Reported timed event " + reported.EventName + " at " + Seconds(reported.AccumulatedTime) + " s.");
    // Looked up again because a subscriber may have erased the entry. A timer still running was
    // flushed in mid-course and begins its next slice; a stopped one is finished and leaves the
    // table.
    const auto still = _eventTimers.find(eventName);
    if (still == _eventTimers.end()) return;
    if (still->second.IsStarted)
        still->second.Start(true);
    else
        _eventTimers.erase(still);
}

void TimedEventsManager::ClearTimers() {
    _eventTimers.clear();
    SaveTimers(_saveManagerKey, _eventTimers);
}

void TimedEventsManager::Update() {
    // Comes before the pause checks, so saving goes on while the timers stand still.
    _autoSaveTimer += Engine::Time::deltaTime();
    if (_autoSaveTimer >= AutoSaveInterval) {
        _autoSaveTimer = 0.0f;
        SaveTimers(_saveManagerKey, _eventTimers);
    }
    if (!_isInitialized || IsPaused) return;
    if (IsHandlingPauseManager && Pausing::PauseManager::Instance().IsPaused()) return;
    if (std::fabs(AutoFlushInterval) > 1e-6f) {
        _autoFlushTimer += Engine::Time::deltaTime();
        if (_autoFlushTimer >= AutoFlushInterval) {
            _autoFlushTimer = 0.0f;
            FlushSavedTimers();
        }
    }
    // Names are collected first and flushed after the loop, since FlushTimedEvent can erase
    // entries and would break this iteration.
    for (auto& [name, timer] : _eventTimers) {
        timer.Update();
        if (FlushThreshold > 0.0f && timer.AccumulatedTime > FlushThreshold) _thresholdedTimers.push_back(name);
    }
    for (const std::string& name : _thresholdedTimers) FlushTimedEvent(name);
    _thresholdedTimers.clear();
}

// Reports all timers in the table whatever the flush threshold. A timer already open wins over the
// saved one of the same name, and the closing save replaces the stored set with what is left.
void TimedEventsManager::FlushSavedTimers() {
    for (auto& [name, timer] : LoadTimers(_saveManagerKey))
        if (!_eventTimers.contains(name)) _eventTimers.emplace(name, std::move(timer));
    if (!_eventTimers.empty()) DebugLog("Flushing " + std::to_string(_eventTimers.size()) + " timed events...");
    std::vector<std::string> names;
    names.reserve(_eventTimers.size());
    for (const auto& entry : _eventTimers) names.push_back(entry.first);
    for (const std::string& name : names) FlushTimedEvent(name);
    SaveTimers(_saveManagerKey, _eventTimers);
}

void TimedEventsManager::SaveTimers(const std::string& key, const TimerTable& timers) {
    Json::JsonObject table;
    table.Reserve(timers.size());
    for (const auto& [name, timer] : timers) table.Set(name, timer.ToHashtable());
    const std::string text = Json::TamselJson::JSONEncode(table).value_or(std::string());
    auto* saves = Saving::SaveManager::Instance();
    if (!text.empty()) saves->Save(key, text, true);
    // The hash has its own entry: the key "TimedTelemetryEvents" puts it under
    // "TimedTelemetryEventsValidation". It covers the exact text, so the text must not be
    // reformatted between hashing and saving.
    saves->Save(key + std::string(ValidationKeySuffix), ValidationHash(text), true);
    for (const auto& [name, timer] : timers)
        DebugLog("Saved " + name + " at " + Seconds(timer.AccumulatedTime) + " s.");
    if (!timers.empty()) DebugLog("Saved " + std::to_string(timers.size()) + " timed events.");
}

TimedEventsManager::TimerTable TimedEventsManager::LoadTimers(const std::string& key) {
    auto* saves = Saving::SaveManager::Instance();
    saves->Load();
    const std::string text = saves->Load(key, std::string_view());
    const std::string validationKey = key + std::string(ValidationKeySuffix);
    const std::optional<std::string> stored =
        saves->ContainsKey(validationKey) ? std::optional<std::string>(saves->Load(validationKey, std::string_view()))
                                          : std::nullopt;
    const std::string computed = ValidationHash(text);
    const auto sameIgnoringCase = [](std::string_view a, std::string_view b) {
        return EventParameters::KeysEqual(a, b);
    };
    // Empty text means nothing was saved and passes without a hash. Text with a missing or
    // different hash is rejected as a whole, with no timer taken from it.
    if (!text.empty() && (!stored || !sameIgnoringCase(*stored, computed))) {
        DebugLog("Failed to load timed events.");
        TamselTelemetry::LogDebug(LoadFailedDebugType);
        if (OnLoadValidationFailed) OnLoadValidationFailed();
        return {};
    }
    TimerTable timers;
    const Json::JsonValue decoded = Json::TamselJson::JSONDecode(std::string_view(text));
    if (const Json::JsonObject* object = decoded.TryObject()) {
        for (const auto& [name, value] : *object) {
            TelemetryTimer timer(name, std::string());
            if (const Json::JsonObject* fields = value.TryObject()) timer.FromHashtable(*fields);
            // Stopped, so the time the app was closed is not counted and FlushTimedEvent erases
            // the timer after its report instead of restarting it.
            timer.IsStarted = false;
            timer.IsHandlingPauseManager = IsHandlingPauseManager;
            DebugLog("Loaded " + name + " at " + Seconds(timer.AccumulatedTime) + " s.");
            timers.emplace(name, std::move(timer));
        }
    }
    if (!timers.empty()) DebugLog("Loaded " + std::to_string(timers.size()) + " timed events.");
    return timers;
}

void TimedEventsManager::DebugLog(std::string_view message) const {
    if (!IsDebugEnabled) return;
    Debugging::Detamsel::Log(LogTag, "[" + _saveManagerKey + "] " + std::string(message));
}

}  // namespace Tamsel::Analytics::TimedEvents
