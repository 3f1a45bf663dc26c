/*
 * Holds user properties in two maps, fixed texts and getters, and sends the merged set to the back
 * ends on each change. Both setters update the maps under the lock, then call Push, which gathers
 * the texts, counts the push and notifies the back ends with the lock released.
 */
#include "framework/telemetry/TelemetryServiceManager.h"

#include <mutex>

#include "engine/Application.h"
#include "framework/telemetry/TamselTelemetry.h"

namespace Tamsel::Analytics {

namespace {

struct Properties {
    std::recursive_mutex mutex;
    std::map<std::string, std::string> statics;
    std::map<std::string, TelemetryServiceManager::PropertyGetter> dynamics;
    int pushes = 0;
};

Properties& ServiceManagerProperties() {
    static Properties s_State;
    static const bool s_Hooked = [] {
        // Clears the members singly, since the mutex beside them cannot be assigned.
        Engine::Application::AddResetHook("Tamsel.Analytics.TelemetryServiceManager", [] {
            std::lock_guard lock(s_State.mutex);
            s_State.statics.clear();
            s_State.dynamics.clear();
            s_State.pushes = 0;
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

// Changes only the letters a to z, whatever the locale: "userId" becomes "USERID", and other bytes
// stay as they are.
std::string UpperInvariant(std::string_view key) {
    std::string out(key);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

void Push() {
    const auto properties = TelemetryServiceManager::GatherUserProperties();
    {
        Properties& state = ServiceManagerProperties();
        std::lock_guard lock(state.mutex);
        // The push counts even when no back end is registered.
        ++state.pushes;
    }
    for (const auto& backEnd : TamselTelemetry::BackEnds()) backEnd->SetUserProperties(properties);
}

}  // namespace

void TelemetryServiceManager::SetUserProperty(std::string_view key, std::optional<std::string> value) {
    {
        Properties& state = ServiceManagerProperties();
        std::lock_guard lock(state.mutex);
        const std::string upper = UpperInvariant(key);
        // A key lives in one map at a time. Without this erase, an older getter would override the
        // new fixed value when the properties are gathered.
        state.dynamics.erase(upper);
        state.statics[upper] = value ? std::move(*value) : std::string("null");
    }
    Push();
}

void TelemetryServiceManager::SetUserProperty(std::string_view key, PropertyGetter getter) {
    // Calling an empty std::function throws, so a getter without a value takes its place and the
    // property reads "null".
    if (!getter) getter = [] { return std::optional<std::string>(); };
    {
        Properties& state = ServiceManagerProperties();
        std::lock_guard lock(state.mutex);
        const std::string upper = UpperInvariant(key);
        state.statics.erase(upper);
        state.dynamics[upper] = std::move(getter);
    }
    Push();
}

std::map<std::string, std::string> TelemetryServiceManager::GatherUserProperties() {
    std::map<std::string, std::string> out;
    // The getters are copied and run outside the lock, so a slow one does not block other threads
    // that read or set properties.
    std::map<std::string, PropertyGetter> dynamics;
    {
        Properties& state = ServiceManagerProperties();
        std::lock_guard lock(state.mutex);
        out = state.statics;
        dynamics = state.dynamics;
    }
    for (const auto& [key, getter] : dynamics) {
        std::optional<std::string> value = getter();
        out[key] = value ? std::move(*value) : std::string("null");
    }
    return out;
}

bool TelemetryServiceManager::IsDynamic(std::string_view key) {
    Properties& state = ServiceManagerProperties();
    std::lock_guard lock(state.mutex);
    return state.dynamics.contains(UpperInvariant(key));
}

int TelemetryServiceManager::PushCount() {
    Properties& state = ServiceManagerProperties();
    std::lock_guard lock(state.mutex);
    return state.pushes;
}

}  // namespace Tamsel::Analytics
