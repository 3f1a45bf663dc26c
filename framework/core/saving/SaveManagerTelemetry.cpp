/*
 * Turns saving failures into parameter maps and holds them as events in one process-wide queue
 * until a consumer takes them. Both LogException overloads reduce an exception to text and hand it
 * to LogEvent, the one place that appends to the queue. DequeueAll and Dequeue move events out,
 * while QueuedEvents copies them and leaves the queue alone. The queue and the cloud flag share
 * one mutex, and a reset hook puts both back to their starting values.
 */
#include "framework/core/saving/SaveManagerTelemetry.h"

#include "engine/Application.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/IOException.h"
#include "framework/core/saving/InvalidSignatureException.h"
#include "framework/core/security/Base64.h"

namespace Tamsel::Saving::Analytics {

namespace {

struct TelemetryState {
    std::mutex mutex;
    std::deque<TelemetryEvent> queue;
    bool cloudEnabled = false;
};

// The state and the hook flag are function-local statics, so the language runs each initializer
// once even when threads arrive together. The hook resets the members under the lock instead of
// assigning a new state, because the mutex is part of the object.
TelemetryState& SaveTelemetryState() {
    static TelemetryState s_State;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Saving.SaveManagerTelemetry", [] {
            std::lock_guard lock(s_State.mutex);
            s_State.queue.clear();
            s_State.cloudEnabled = false;
        });
        return true;
    }();
    (void)s_HookAdded;
    return s_State;
}

}  // namespace

const char* ToString(SavingTelemetryEventType type) {
    for (const auto& entry : EnumNames<SavingTelemetryEventType>::Get()) {
        // The names are used as C strings here, so the table entries must stay null-terminated
        // literals.
        if (entry.Value == type) return entry.Name.data();
    }
    return "Unknown";
}

Tamsel::Event<>& SaveManagerTelemetry::EventQueued() {
    static Tamsel::Event<> s_EventQueued;
    return s_EventQueued;
}

bool SaveManagerTelemetry::CloudEnabled() {
    TelemetryState& state = SaveTelemetryState();
    std::lock_guard lock(state.mutex);
    return state.cloudEnabled;
}

void SaveManagerTelemetry::SetCloudEnabled(bool enabled) { CloudUserProperty(enabled); }

void SaveManagerTelemetry::CloudUserProperty(bool /*enabled*/) {
    TelemetryState& state = SaveTelemetryState();
    std::lock_guard lock(state.mutex);
    state.cloudEnabled = false;
}

std::string SaveManagerTelemetry::DescribeException(const std::exception& exception) {
    // The casts go by dynamic type, so a class derived from IOException is reported as one. Other
    // exceptions give a fixed word, and their what() text is left out.
    if (const auto* io = dynamic_cast<const IOException*>(&exception)) return "IOException: " + io->Summary();
    if (dynamic_cast<const Exceptions::InvalidSignatureException*>(&exception)) {
        return "InvalidSignatureException";
    }
    return "Exception";
}

void SaveManagerTelemetry::LogException(std::string_view logType, SavingTelemetryEventType eventType,
                                        const std::exception& exception) {
    Parameters parameters{{"EXCEPTION", DescribeException(exception)}};
    if (Engine::Application::isDevelopmentBuild()) Debugging::Detamsel::LogException(logType, exception);
    LogEvent(logType, eventType, std::move(parameters));
}

// Absent values become the text "null", so the three keys are present in each mismatch event.
void SaveManagerTelemetry::LogException(std::string_view logType,
                                        const Exceptions::InvalidSignatureException& exception,
                                        SavingTelemetryEventType eventType) {
    const auto& expected = exception.ExpectedSignature();
    Parameters parameters{
        {"expectedSignature", expected ? Security::Base64::Encode(expected->data(), expected->size()) : "null"},
        {"signature", exception.Signature().empty()
                          ? "null"
                          : Security::Base64::Encode(exception.Signature().data(), exception.Signature().size())},
        {"signedDataLength", exception.SignedData() ? std::to_string(exception.SignedData()->size()) : "null"},
    };
    LogEvent(logType, eventType, std::move(parameters));
}

void SaveManagerTelemetry::LogEvent(std::string_view logType, SavingTelemetryEventType eventType,
                                    std::optional<Parameters> parameters) {
    // Events raised while the app is not playing are dropped, not kept for later.
    if (!Engine::Application::isPlaying()) return;
    Parameters values = parameters ? std::move(*parameters) : Parameters{};
    // Set after the caller's parameters are taken over, so these two keys replace entries of the
    // same name.
    values["eventType"] = ToString(eventType);
    values["TYPE"] = std::string(logType);
    TelemetryState& state = SaveTelemetryState();
    std::lock_guard lock(state.mutex);
    state.queue.push_back(TelemetryEvent{true, "DEBUG", std::move(values)});
}

std::vector<TelemetryEvent> SaveManagerTelemetry::DequeueAll() {
    TelemetryState& state = SaveTelemetryState();
    std::lock_guard lock(state.mutex);
    std::vector<TelemetryEvent> events(std::make_move_iterator(state.queue.begin()),
                                       std::make_move_iterator(state.queue.end()));
    // The elements were only moved from and still sit in the deque, so it must be cleared under
    // the same lock.
    state.queue.clear();
    return events;
}

std::optional<TelemetryEvent> SaveManagerTelemetry::Dequeue() {
    TelemetryState& state = SaveTelemetryState();
    std::lock_guard lock(state.mutex);
    // front() on an empty deque is undefined, so this test must come first.
    if (state.queue.empty()) return std::nullopt;
    TelemetryEvent event = std::move(state.queue.front());
    state.queue.pop_front();
    return event;
}

std::vector<TelemetryEvent> SaveManagerTelemetry::QueuedEvents() {
    TelemetryState& state = SaveTelemetryState();
    std::lock_guard lock(state.mutex);
    return {state.queue.begin(), state.queue.end()};
}

void SaveManagerTelemetry::ClearQueuedEvents() {
    TelemetryState& state = SaveTelemetryState();
    std::lock_guard lock(state.mutex);
    state.queue.clear();
}

}  // namespace Tamsel::Saving::Analytics
