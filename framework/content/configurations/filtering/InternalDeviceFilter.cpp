/*
 * Makes entries depend on whether the authentication service reports the device as authenticated,
 * and reloads the configuration if that answer changes at the service's next update. Create
 * records the state and subscribes, Process remembers the configuration, and OnServiceUpdated
 * unsubscribes and compares.
 */
#include "framework/content/configurations/filtering/InternalDeviceFilter.h"

#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/telemetry/devices/IAuthenticationService.h"

namespace Tamsel::Configurations::Filtering {

std::shared_ptr<InternalDeviceFilter> InternalDeviceFilter::Create() {
    auto filter = std::make_shared<InternalDeviceFilter>();
    auto service = Core::CoreServices::Get<Tamsel::Authentication::Services::IAuthenticationService>();
    filter->m_Service = service;
    // Baseline for OnServiceUpdated; without a service it is false.
    filter->m_WasAuthenticated = service && service->IsAuthenticated();
    if (service) {
        // The handler holds the filter until the first refresh, as the service's listener.
        service->Updated.Add(Tamsel::Delegate<void(Tamsel::Authentication::Services::IAuthenticationService*)>(
            filter.get(), [filter](Tamsel::Authentication::Services::IAuthenticationService* updated) {
                filter->OnServiceUpdated(updated);
            }));
    }
    return filter;
}

void InternalDeviceFilter::Process(FilterableConfiguration* configuration, const Tamsel::Json::JsonValue& data) {
    m_Configuration = configuration;
    ConfigurationFilter::Process(configuration, data);
}

// The entry's content is ignored. The service is held weakly, so once it is gone the entries no
// longer hold.
bool InternalDeviceFilter::AreRequirementsMet(const Tamsel::Json::JsonObject&) {
    const auto service = m_Service.lock();
    return service && service->IsAuthenticated();
}

void InternalDeviceFilter::OnServiceUpdated(Tamsel::Authentication::Services::IAuthenticationService* service) {
    // The subscribed handler may own the last reference to this filter, so removing it could
    // destroy the object in the middle of this method.
    const auto keepAlive = shared_from_this();
    if (service) {
        service->Updated.Remove(Tamsel::Delegate<void(Tamsel::Authentication::Services::IAuthenticationService*)>(
            this, [](Tamsel::Authentication::Services::IAuthenticationService*) {}));
    }
    FilterableConfiguration* configuration = m_Configuration.get();
    // A baseline of false and a state of true now leads to a load; false and still false does not.
    if (configuration == nullptr || !service || service->IsAuthenticated() == m_WasAuthenticated) return;
    // Cleared first, so nothing that Load sets off finds this filter still tied to the
    // configuration.
    m_Configuration.reset();
    configuration->Load();
}

}  // namespace Tamsel::Configurations::Filtering
