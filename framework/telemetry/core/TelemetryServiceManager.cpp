/*
 * Keeps the back ends and the user properties in one Registry and passes operations on to the back
 * ends. Property changes go into the store first and then out through UpdateUserProperties, which
 * hands over the whole store. Operations passed on to several back ends walk a copied list and run
 * under Guarded, so one failure does not stop the next call. Initialize in AddService is not
 * guarded: its error reaches the caller.
 */
#include "framework/telemetry/core/TelemetryServiceManager.h"

#include <algorithm>
#include <exception>

#include "engine/Application.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/telemetry/core/TelemetryText.h"

namespace Tamsel::Analytics {

namespace {

using Services::TelemetryService;
using Services::Properties::UserProperties;

constexpr std::string_view kLogTag = "TelemetryServiceManager";
constexpr std::string_view kServiceSuffix = "TelemetryService";

// The state sits in one object so that a reset can replace it in one step. Both lists share
// ownership of the back ends, so one erased from services lives on while activeServices still
// holds it.
struct Registry {
    std::vector<std::pair<std::string, std::shared_ptr<TelemetryService>>> services;
    std::vector<std::shared_ptr<TelemetryService>> activeServices;
    // Full keys while all services are used, else the configured suffixes, which AddService tests
    // against later registrations.
    std::vector<std::string> activeServiceNames;
    bool useAllServices = true;
    UserProperties currentUserProperties;
    Tamsel::Event<TelemetryService*> serviceAdded;
    int pushes = 0;
};

// Built on first use; the reset hook is added once and swaps in a fresh Registry. That frees the
// old one, so a reference taken before a reset must not be used after it.
Registry& RegistryState() {
    static auto s_State = std::make_unique<Registry>();
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Analytics.TelemetryServiceManager",
                                          [] { s_State = std::make_unique<Registry>(); });
        return true;
    }();
    (void)s_Hooked;
    return *s_State;
}

// Compares pointers, so a back end matched by two configured names is listed once.
void Activate(Registry& state, const std::shared_ptr<TelemetryService>& service) {
    if (std::find(state.activeServices.begin(), state.activeServices.end(), service) == state.activeServices.end())
        state.activeServices.push_back(service);
}

// The copy holds its own shared pointers, so a back end may add or remove registrations during a
// call without upsetting the caller's loop.
std::vector<std::shared_ptr<TelemetryService>> AllServices() {
    std::vector<std::shared_ptr<TelemetryService>> services;
    for (const auto& [key, service] : RegistryState().services) services.push_back(service);
    return services;
}

void SetServiceUserProperties(TelemetryService* service) {
    if (service == nullptr) return;
    for (const auto& [key, value] : RegistryState().currentUserProperties.GetUserProperties()) {
        // Keys are stored in capitals; only one that is not is copied into them.
        if (std::none_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            service->SetUserProperty(key, value);
        else
            service->SetUserProperty(TelemetryUpperInvariant(key), value);
    }
}

}  // namespace

// The call is one unit: what it did before an error stays done, and the rest of it is skipped for
// this back end.
void TelemetryServiceManager::Guarded(TelemetryService& service, std::string_view operation,
                                      const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Debugging::Detamsel::LogError(
            kLogTag, "The back end " + service.Name() + " failed in " + std::string(operation) + ": " + error.what());
    } catch (...) {
        Debugging::Detamsel::LogError(kLogTag,
                                      "The back end " + service.Name() + " failed in " + std::string(operation));
    }
}

// The event belongs to the Registry, so subscriptions end with a reset and must be made again.
Tamsel::Event<TelemetryService*>& TelemetryServiceManager::ServiceAdded() { return RegistryState().serviceAdded; }

void TelemetryServiceManager::AddService(std::string key, std::shared_ptr<TelemetryService> service) {
    if (!service) throw ArgumentNullException("service");
    // Runs before the registration and outside Guarded: if it throws, the new back end is not
    // registered and an earlier one under the key stays.
    service->Initialize("TamselTelemetryWrapper");
    Registry& state = RegistryState();
    std::erase_if(state.services, [&](const auto& entry) { return entry.first == key; });
    state.services.emplace_back(key, service);
    if (state.useAllServices) {
        Activate(state, service);
        state.activeServiceNames.push_back(key);
    } else {
        for (const std::string& name : state.activeServiceNames) {
            // A suffix test: the name "FooTelemetryService" selects the key
            // "Some.FooTelemetryService".
            if (key.ends_with(name)) {
                Activate(state, service);
                break;
            }
        }
    }
    // Hands the store to this back end alone and is not a push: its UpdateUserProperties is not
    // called and PushCount stays the same.
    Guarded(*service, "SetUserProperty", [&] { SetServiceUserProperties(service.get()); });
    // Raised last, so a handler already finds the back end registered and the properties handed
    // over.
    state.serviceAdded.Invoke(service.get());
}

std::shared_ptr<TelemetryService> TelemetryServiceManager::FindService(std::string_view key) {
    for (const auto& [name, service] : RegistryState().services)
        if (name == key) return service;
    return nullptr;
}

void TelemetryServiceManager::DestroyService(std::string_view key) {
    std::erase_if(RegistryState().services, [&](const auto& entry) { return entry.first == key; });
}

void TelemetryServiceManager::UpdateActiveServices(const std::vector<std::string>& activeServices,
                                                   bool useAllServices) {
    Registry& state = RegistryState();
    // The choice is rebuilt from nothing. With useAllServices false and an empty list no back end
    // is active, and a later AddService activates none either.
    state.activeServices.clear();
    state.activeServiceNames.clear();
    state.useAllServices = useAllServices;
    if (useAllServices) {
        for (const auto& [key, service] : state.services) {
            Activate(state, service);
            state.activeServiceNames.push_back(key);
        }
        return;
    }
    for (std::string name : activeServices) {
        // "Foo" becomes "FooTelemetryService", while "FooTelemetryService" stays as it is.
        if (!name.ends_with(kServiceSuffix)) name += kServiceSuffix;
        state.activeServiceNames.push_back(name);
        // The active order follows the configured names, and registration order within one name.
        for (const auto& [key, service] : state.services)
            if (key.ends_with(name)) Activate(state, service);
    }
}

std::vector<std::shared_ptr<TelemetryService>> TelemetryServiceManager::ListOfServices() {
    return RegistryState().activeServices;
}

std::vector<std::shared_ptr<TelemetryService>> TelemetryServiceManager::Services() { return AllServices(); }

std::vector<UserProperties::Entry> TelemetryServiceManager::UserProperties() {
    return RegistryState().currentUserProperties.GetUserProperties();
}

std::map<std::string, std::string> TelemetryServiceManager::GatherUserProperties() {
    std::map<std::string, std::string> out;
    // UserProperties returns a temporary vector that lives for the whole loop, so its values can
    // be moved out.
    for (auto& [key, value] : UserProperties()) out[key] = value ? std::move(*value) : std::string("null");
    return out;
}

std::optional<std::string> TelemetryServiceManager::GetUserProperty(std::string_view key) {
    return RegistryState().currentUserProperties.Get(TelemetryUpperInvariant(key));
}

bool TelemetryServiceManager::IsDynamic(std::string_view key) {
    return RegistryState().currentUserProperties.IsComputed(TelemetryUpperInvariant(key));
}

void TelemetryServiceManager::SetUserProperty(std::string_view key, std::optional<std::string> value) {
    RegistryState().currentUserProperties.Set(TelemetryUpperInvariant(key), std::move(value));
    UpdateUserProperties();
}

// A plain value already under the key stays and keeps winning in reads; the computed one shows
// only after RemoveUserProperty and a new call here.
void TelemetryServiceManager::SetUserProperty(std::string_view key, PropertyGetter value) {
    RegistryState().currentUserProperties.Set(TelemetryUpperInvariant(key), std::move(value));
    UpdateUserProperties();
}

void TelemetryServiceManager::SetCustomUserProperty(std::string_view key, std::optional<std::string> value) {
    // Checked before storing, so a refused key changes nothing. Digits and underscores pass:
    // LEVEL_2 is accepted, Level_2 throws.
    if (std::any_of(key.begin(), key.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        throw FormatException("Custom user property " + std::string(key) + " should be ALL_CAPS");
    RegistryState().currentUserProperties.Set(key, std::move(value));
    UpdateUserProperties();
}

void TelemetryServiceManager::SetUserProperties(
    const std::vector<std::pair<std::string, std::optional<std::string>>>& properties) {
    for (const auto& [key, value] : properties) {
        // An entry without a value is skipped and leaves the stored value as it was, whereas
        // SetUserProperty would store "null".
        if (value) RegistryState().currentUserProperties.Set(TelemetryUpperInvariant(key), *value);
    }
    UpdateUserProperties();
}

void TelemetryServiceManager::RemoveUserProperty(std::string_view key) {
    const std::string upper = TelemetryUpperInvariant(key);
    // Erased from the store first, so a later push cannot bring it back. The back ends are told
    // directly because a push only sets what the store still holds.
    RegistryState().currentUserProperties.Remove(upper);
    for (const auto& service : AllServices())
        Guarded(*service, "RemoveUserProperty", [&] { service->RemoveUserProperty(upper); });
}

// The key goes out as given and nothing is stored, so a back end registered later does not get it.
void TelemetryServiceManager::AddUserProperty(std::string_view key, const EventParameters& parameters) {
    for (const auto& service : ListOfServices())
        Guarded(*service, "AddUserProperty", [&] { service->AddUserProperty(key, parameters); });
}

void TelemetryServiceManager::AppendUserProperty(std::string_view key, const EventParameters& parameters) {
    for (const auto& service : ListOfServices())
        Guarded(*service, "AppendUserProperty", [&] { service->AppendUserProperty(key, parameters); });
}

void TelemetryServiceManager::UpdateUserProperties() {
    // Counted even when no back end is registered or one of them fails.
    ++RegistryState().pushes;
    for (const auto& service : AllServices()) {
        Guarded(*service, "UpdateUserProperties", [&] {
            // Reads the store anew for each back end, so with three back ends one push runs every
            // getter three times. If a getter throws, the error is logged under this back end's
            // name and its send below is skipped.
            SetServiceUserProperties(service.get());
            service->UpdateUserProperties();
        });
    }
}

void TelemetryServiceManager::StartTimedEvent(std::string_view eventName, const EventParameters& parameters) {
    for (const auto& service : AllServices())
        Guarded(*service, "StartTimedEvent", [&] { service->StartTimedEvent(eventName, parameters); });
}

void TelemetryServiceManager::EndTimedEvent(std::string_view eventName, const EventParameters& parameters) {
    for (const auto& service : AllServices())
        Guarded(*service, "EndTimedEvent", [&] { service->EndTimedEvent(eventName, parameters); });
}

int TelemetryServiceManager::PushCount() { return RegistryState().pushes; }

}  // namespace Tamsel::Analytics
