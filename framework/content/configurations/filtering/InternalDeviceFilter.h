// Entries that hold on the maker's internal devices only. The filter keeps
// listening to the internal-device service until its first refresh; when the
// device's state then differs from the one it saw, the configuration it
// processed loads again.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "framework/content/configurations/filtering/ConfigurationFilter.h"

namespace Tamsel::Authentication::Services {
class IAuthenticationService;
}

namespace Tamsel::Configurations::Filtering {

class InternalDeviceFilter : public ConfigurationFilter, public std::enable_shared_from_this<InternalDeviceFilter> {
public:
    /// A filter that has taken the service's state and listens to its refreshes.
    static std::shared_ptr<InternalDeviceFilter> Create();

    void Process(FilterableConfiguration* configuration, const Tamsel::Json::JsonValue& data) override;
    bool AreRequirementsMet(const Tamsel::Json::JsonObject& content) override;

private:
    void OnServiceUpdated(Tamsel::Authentication::Services::IAuthenticationService* service);

    Engine::Ref<FilterableConfiguration> m_Configuration;  // processed last; forgotten after the reload
    std::weak_ptr<Tamsel::Authentication::Services::IAuthenticationService> m_Service;  // found at creation
    bool m_WasAuthenticated = false;                                                    // the state at creation
};

}  // namespace Tamsel::Configurations::Filtering
