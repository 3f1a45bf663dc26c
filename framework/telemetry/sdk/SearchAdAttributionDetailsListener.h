// The receiver of the search-ad attribution token that another platform's
// native side produces. It follows the back end's configuration answers;
// asking for the attribution details belongs to that native side, so here
// the answer handler and the request do nothing. The token, when a native
// side calls AttributionTokenReceived by name, goes to the telemetry facade.
#pragma once

#include <memory>
#include <string>

#include "framework/core/patterns/singleton/SingletonComponent.h"

namespace Tamsel::Configurations {
class DynamicConfiguration;
}

namespace Tamsel::Analytics::Tellwave::iOS {

class SearchAdAttributionDetailsListener
    : public Patterns::Singleton::SingletonComponent<SearchAdAttributionDetailsListener> {
public:
    void Initialize() override;
    void Clear() override;

    void RequestSearchAdAttributionDetails() {}
    void AttributionTokenReceived(const std::string& token);

private:
    void OnServerResponseReceived(Configurations::DynamicConfiguration* configuration);

    std::weak_ptr<Configurations::DynamicConfiguration> m_Configuration;
};

}  // namespace Tamsel::Analytics::Tellwave::iOS
