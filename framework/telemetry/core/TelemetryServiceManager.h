// The registry of telemetry back ends. Each is kept under its full type
// name (T::TypeName); the active ones (those the "Telemetry" configuration
// names, or all) receive events and the add and append operations, while
// property sets, removals, pushes and timed events go to every registered
// back end. It keeps the app's one store of user properties, keys
// upper-cased (invariant), and pushes the whole store to every back end on
// each change. An error raised by one back end is logged with its name and
// the others still get the call.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "framework/telemetry/core/EventParameters.h"
#include "framework/telemetry/core/TelemetryService.h"
#include "framework/telemetry/core/UserProperties.h"

namespace Tamsel::Analytics {

class TelemetryServiceManager {
public:
    using TelemetryService = Services::TelemetryService;
    /// Gives the property's text; none reads as a null value.
    using PropertyGetter = Services::Properties::UserProperties::Getter;

    TelemetryServiceManager() = delete;

    /// Raised after each registration.
    static Tamsel::Event<TelemetryService*>& ServiceAdded();

    /// Registers (initialising it) the back end under T::TypeName, replacing
    /// an earlier one; active at once when all back ends are used or a
    /// configured name selects it; then it gets every stored property.
    template <typename T>
    static void Add(std::shared_ptr<T> service) {
        AddService(std::string(T::TypeName), std::move(service));
    }
    template <typename T>
    static std::shared_ptr<T> GetService() {
        return std::dynamic_pointer_cast<T>(FindService(T::TypeName));
    }
    /// Removes the registration; the active list is left alone.
    template <typename T>
    static void DestroyService() {
        DestroyService(T::TypeName);
    }

    static void AddService(std::string key, std::shared_ptr<TelemetryService> service);
    static std::shared_ptr<TelemetryService> FindService(std::string_view key);
    static void DestroyService(std::string_view key);

    /// Chooses the active back ends: all of them, or those whose key ends
    /// with a listed name ("TelemetryService" appended where missing). A
    /// name that matches nothing yet selects a back end registered later.
    static void UpdateActiveServices(const std::vector<std::string>& activeServices, bool useAllServices);
    /// The active back ends, in the order they became active.
    static std::vector<std::shared_ptr<TelemetryService>> ListOfServices();
    /// Every registered back end, in registration order.
    static std::vector<std::shared_ptr<TelemetryService>> Services();

    /// Every stored property, computed ones evaluated now.
    static std::vector<Services::Properties::UserProperties::Entry> UserProperties();
    /// The same as a sorted map, null values as "null".
    static std::map<std::string, std::string> GatherUserProperties();
    /// The stored value of the key (upper-cased), or none.
    static std::optional<std::string> GetUserProperty(std::string_view key);
    /// Whether the key (upper-cased) is stored as a computed property.
    static bool IsDynamic(std::string_view key);

    /// Stores a plain property under the upper-cased key (none as "null") and pushes.
    static void SetUserProperty(std::string_view key, std::optional<std::string> value);
    static void SetUserProperty(std::string_view key, const char* value) {
        SetUserProperty(key, value ? std::optional<std::string>(value) : std::nullopt);
    }
    /// Stores a computed property under the upper-cased key and pushes.
    static void SetUserProperty(std::string_view key, PropertyGetter value);
    /// Throws FormatException "Custom user property <key> should be ALL_CAPS"
    /// for a key with a lower-case letter; else stores it unchanged and pushes.
    static void SetCustomUserProperty(std::string_view key, std::optional<std::string> value);
    /// Stores every entry with a value under its upper-cased key, then pushes once.
    static void SetUserProperties(const std::vector<std::pair<std::string, std::optional<std::string>>>& properties);
    /// Removes the upper-cased key from the store and from every back end.
    static void RemoveUserProperty(std::string_view key);
    static void AddUserProperty(std::string_view key, const EventParameters& parameters);
    static void AppendUserProperty(std::string_view key, const EventParameters& parameters);
    /// Gives every back end every stored property, then has it send them.
    static void UpdateUserProperties();

    static void StartTimedEvent(std::string_view eventName, const EventParameters& parameters);
    static void EndTimedEvent(std::string_view eventName, const EventParameters& parameters);

    /// How many pushes (UpdateUserProperties) ran since the last reset.
    static int PushCount();

    /// Runs the call on the back end; an error is logged with the back end's
    /// name and goes no further.
    static void Guarded(TelemetryService& service, std::string_view operation, const std::function<void()>& call);
};

}  // namespace Tamsel::Analytics
