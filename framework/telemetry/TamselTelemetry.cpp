/*
 * Keeps the telemetry facade's shared state behind one mutex and passes events on to the
 * registered receivers. Logging an event or a timed event normalises the name, stores a record and
 * copies the receiver lists under the lock, then calls the receivers after releasing it. Contexts
 * form a stack whose top entry replays its collected events through LogEvent when it ends. A reset
 * hook, added on first use of the state, empties all the lists.
 */
#include "framework/telemetry/TamselTelemetry.h"

#include <algorithm>

#include "engine/Application.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Analytics {

namespace {

// The mutex guards all five lists. It is not recursive, so code holding it must not call another
// facade method that locks it.
struct FacadeState {
    std::mutex mutex;
    std::vector<std::shared_ptr<ITelemetryBackEnd>> backEnds;
    std::vector<std::shared_ptr<ITimedEventHandler>> timedEventHandlers;
    std::vector<TelemetryRecord> recorded;
    std::vector<TimedEventRecord> recordedTimed;
    std::vector<std::shared_ptr<TelemetryContext>> contexts;
};

FacadeState& TelemetryFacadeState() {
    static FacadeState s_State;
    static const bool s_HookAdded = [] {
        // The hook is added once, when the state is first used. It clears the lists one by one
        // because a mutex cannot be assigned, so the whole struct could not be replaced by a fresh
        // one.
        Engine::Application::AddResetHook("Tamsel.Analytics.TamselTelemetry", [] {
            std::lock_guard lock(s_State.mutex);
            s_State.backEnds.clear();
            s_State.timedEventHandlers.clear();
            s_State.recorded.clear();
            s_State.recordedTimed.clear();
            s_State.contexts.clear();
        });
        return true;
    }();
    (void)s_HookAdded;
    return s_State;
}

}  // namespace

// Walks the dotted segments. For "Menu..Open" the dots at 4 and 5 enclose an empty segment, giving
// "Menu.UNKNOWN.Open"; "A.." becomes "A.UNKNOWN.UNKNOWN".
std::string TamselTelemetry::NormalizeName(std::string_view eventName) {
    // A single leading or trailing dot does not count: ".Open" returns here unchanged, while
    // "..Open" becomes "UNKNOWN.UNKNOWN.Open".
    if (eventName.find("..") == std::string_view::npos) return std::string(eventName);
    std::string name;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = eventName.find('.', start);
        const std::string_view segment =
            eventName.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        name += segment.empty() ? std::string_view("UNKNOWN") : segment;
        if (dot == std::string_view::npos) return name;
        name += '.';
        // After a trailing dot, start equals the length. substr still accepts that position and
        // gives an empty last segment.
        start = dot + 1;
    }
}

void TamselTelemetry::LogEvent(std::string_view eventName, std::optional<Parameters> parameters, bool ignoreWhitelist) {
    TelemetryRecord record{NormalizeName(eventName), parameters ? std::move(*parameters) : Parameters{},
                           ignoreWhitelist};
    // A copy of the list is called after the lock is released, so a back end may itself log or
    // unregister without deadlocking. The copied pointers also keep each back end alive until the
    // loop ends, even if it is removed meanwhile.
    std::vector<std::shared_ptr<ITelemetryBackEnd>> backEnds;
    {
        FacadeState& state = TelemetryFacadeState();
        std::lock_guard lock(state.mutex);
        // The event is recorded even when no back end is registered, and the list grows until the
        // reset hook clears it.
        state.recorded.push_back(record);
        backEnds = state.backEnds;
    }
    for (const auto& backEnd : backEnds) backEnd->LogEvent(record);
}

void TamselTelemetry::AddBackEnd(std::shared_ptr<ITelemetryBackEnd> backEnd) {
    if (!backEnd) return;
    FacadeState& state = TelemetryFacadeState();
    std::lock_guard lock(state.mutex);
    // Duplicates are found by pointer, so adding the same object twice still delivers each event
    // to it once.
    if (std::find(state.backEnds.begin(), state.backEnds.end(), backEnd) == state.backEnds.end()) {
        state.backEnds.push_back(std::move(backEnd));
    }
}

void TamselTelemetry::RemoveBackEnd(const std::shared_ptr<ITelemetryBackEnd>& backEnd) {
    FacadeState& state = TelemetryFacadeState();
    std::lock_guard lock(state.mutex);
    // Removing a back end that was not added changes nothing. A call already looping over its own
    // copy of the list can still reach the removed one.
    std::erase(state.backEnds, backEnd);
}

namespace {

// Shared first half of StartTimedEvent and EndTimedEvent. It stores the record and fills both
// output lists under a single lock, so record and receivers belong to the same moment; the callers
// notify after it returns.
TimedEventRecord RecordTimedEvent(std::string_view eventName, std::optional<TamselTelemetry::Parameters> parameters,
                                  bool ignoreWhitelist, bool started,
                                  std::vector<std::shared_ptr<ITelemetryBackEnd>>& backEnds,
                                  std::vector<std::shared_ptr<ITimedEventHandler>>& handlers) {
    TimedEventRecord record{TamselTelemetry::NormalizeName(eventName), started,
                            parameters ? std::move(*parameters) : TamselTelemetry::Parameters{}, ignoreWhitelist};
    FacadeState& state = TelemetryFacadeState();
    std::lock_guard lock(state.mutex);
    state.recordedTimed.push_back(record);
    backEnds = state.backEnds;
    handlers = state.timedEventHandlers;
    return record;
}

}  // namespace

void TamselTelemetry::StartTimedEvent(std::string_view eventName, std::optional<Parameters> parameters,
                                      bool ignoreWhitelist) {
    std::vector<std::shared_ptr<ITelemetryBackEnd>> backEnds;
    std::vector<std::shared_ptr<ITimedEventHandler>> handlers;
    const TimedEventRecord record =
        RecordTimedEvent(eventName, std::move(parameters), ignoreWhitelist, true, backEnds, handlers);
    for (const auto& backEnd : backEnds) backEnd->StartTimedEvent(record);
    for (const auto& handler : handlers) handler->OnTimedEventStarted(record);
}

void TamselTelemetry::EndTimedEvent(std::string_view eventName, std::optional<Parameters> parameters,
                                    bool ignoreWhitelist) {
    std::vector<std::shared_ptr<ITelemetryBackEnd>> backEnds;
    std::vector<std::shared_ptr<ITimedEventHandler>> handlers;
    // Ends are not matched against starts: an end without an earlier start is recorded and passed
    // on all the same.
    const TimedEventRecord record =
        RecordTimedEvent(eventName, std::move(parameters), ignoreWhitelist, false, backEnds, handlers);
    for (const auto& backEnd : backEnds) backEnd->EndTimedEvent(record);
    for (const auto& handler : handlers) handler->OnTimedEventEnded(record);
}

void TamselTelemetry::StartContext(std::shared_ptr<TelemetryContext> context) {
    // Keeping null off the stack lets EndContext use the popped pointer without a check.
    if (!context) return;
    FacadeState& state = TelemetryFacadeState();
    std::lock_guard lock(state.mutex);
    state.contexts.push_back(std::move(context));
}

void TamselTelemetry::EndContext() {
    // The context is popped under the lock, but its events are logged after the inner block,
    // because LogEvent takes the same mutex. While they are being logged, the context below is
    // already the current one.
    std::shared_ptr<TelemetryContext> context;
    {
        FacadeState& state = TelemetryFacadeState();
        std::lock_guard lock(state.mutex);
        if (state.contexts.empty()) return;
        context = std::move(state.contexts.back());
        state.contexts.pop_back();
    }
    for (const TelemetryRecord& event : context->Events())
        LogEvent(event.Name, event.Parameters, event.IgnoreWhitelist);
}

std::shared_ptr<TelemetryContext> TamselTelemetry::CurrentContext() {
    FacadeState& state = TelemetryFacadeState();
    std::lock_guard lock(state.mutex);
    return state.contexts.empty() ? nullptr : state.contexts.back();
}

std::shared_ptr<TelemetryContext> TamselTelemetry::GetCurrentContext() {
    // CurrentContext has released the lock by the time the error is logged.
    std::shared_ptr<TelemetryContext> context = CurrentContext();
    if (!context) Debugging::Detamsel::LogError("TamselTelemetry", "There is no context on the stack");
    return context;
}

std::size_t TamselTelemetry::ContextCount() {
    FacadeState& state = TelemetryFacadeState();
    std::lock_guard lock(state.mutex);
    return state.contexts.size();
}

void TamselTelemetry::AddTimedEventHandler(std::shared_ptr<ITimedEventHandler> handler) {
    if (!handler) return;
    FacadeState& state = TelemetryFacadeState();
    std::lock_guard lock(state.mutex);
    // As with back ends, a handler is compared by pointer and kept once, so it is told about each
    // start or end a single time.
    if (std::find(state.timedEventHandlers.begin(), state.timedEventHandlers.end(), handler) ==
        state.timedEventHandlers.end())
        state.timedEventHandlers.push_back(std::move(handler));
}

void TamselTelemetry::RemoveTimedEventHandler(const std::shared_ptr<ITimedEventHandler>& handler) {
    FacadeState& state = TelemetryFacadeState();
    std::lock_guard lock(state.mutex);
    std::erase(state.timedEventHandlers, handler);
}

std::vector<std::shared_ptr<ITelemetryBackEnd>> TamselTelemetry::BackEnds() {
    FacadeState& state = TelemetryFacadeState();
    std::lock_guard lock(state.mutex);
    // Callers get a copy they can loop over without the lock; later additions and removals do not
    // show in it.
    return state.backEnds;
}

std::vector<TimedEventRecord> TamselTelemetry::RecordedTimedEvents() {
    FacadeState& state = TelemetryFacadeState();
    std::lock_guard lock(state.mutex);
    return state.recordedTimed;
}

std::vector<TelemetryRecord> TamselTelemetry::RecordedEvents() {
    FacadeState& state = TelemetryFacadeState();
    std::lock_guard lock(state.mutex);
    // The whole history is copied under the lock, so the cost grows with the number of events
    // recorded.
    return state.recorded;
}

}  // namespace Tamsel::Analytics
