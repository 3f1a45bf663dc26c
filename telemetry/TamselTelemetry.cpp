/*
 * Keeps one process-wide list of back ends and one of logged events behind a single mutex. Logging
 * normalizes the name, stores the record, then hands it to the back ends outside the lock. A back
 * end hears only events logged after it was added; the stored list is not replayed to it. The
 * reset hook empties both lists.
 */
#include "telemetry/TamselTelemetry.h"

#include <algorithm>

#include "engine/Application.h"

namespace Tamsel::Analytics {

namespace {

struct FacadeState {
    std::mutex mutex;
    std::vector<std::shared_ptr<ITelemetryBackEnd>> backEnds;
    std::vector<TelemetryRecord> recorded;
};

FacadeState& State() {
    static FacadeState s_State;
    // The initializer runs once, on the first call, so the hook is registered a single time.
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Analytics.TamselTelemetry", [] {
            std::lock_guard lock(s_State.mutex);
            s_State.backEnds.clear();
            s_State.recorded.clear();
        });
        return true;
    }();
    (void)s_HookAdded;
    return s_State;
}

}  // namespace

std::string TamselTelemetry::NormalizeName(std::string_view eventName) {
    // Only a doubled dot starts the rewrite: ".Menu" comes back as it is, while "Menu.." splits
    // into "Menu" and two empty segments and gives "Menu.UNKNOWN.UNKNOWN".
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
        start = dot + 1;
    }
}

void TamselTelemetry::LogEvent(std::string_view eventName, std::optional<Parameters> parameters, bool ignoreWhitelist) {
    TelemetryRecord record{NormalizeName(eventName), parameters ? std::move(*parameters) : Parameters{},
                           ignoreWhitelist};
    std::vector<std::shared_ptr<ITelemetryBackEnd>> backEnds;
    {
        FacadeState& state = State();
        std::lock_guard lock(state.mutex);
        state.recorded.push_back(record);
        // The copy lets the calls below run without the mutex, which is not recursive, so a back
        // end may itself log or unregister. It also keeps each back end alive until this event is
        // delivered.
        backEnds = state.backEnds;
    }
    for (const auto& backEnd : backEnds) backEnd->LogEvent(record);
}

void TamselTelemetry::AddBackEnd(std::shared_ptr<ITelemetryBackEnd> backEnd) {
    if (!backEnd) return;
    FacadeState& state = State();
    std::lock_guard lock(state.mutex);
    if (std::find(state.backEnds.begin(), state.backEnds.end(), backEnd) == state.backEnds.end()) {
        state.backEnds.push_back(std::move(backEnd));
    }
}

void TamselTelemetry::RemoveBackEnd(const std::shared_ptr<ITelemetryBackEnd>& backEnd) {
    FacadeState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.backEnds, backEnd);
}

std::vector<TelemetryRecord> TamselTelemetry::RecordedEvents() {
    FacadeState& state = State();
    std::lock_guard lock(state.mutex);
    return state.recorded;
}

}  // namespace Tamsel::Analytics
