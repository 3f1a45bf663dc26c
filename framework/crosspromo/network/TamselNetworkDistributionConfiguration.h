// The "TamselNetworkDistribution" document: the brand of each of the maker's
// apps ("APP_BRANDS") and the countries where a brand may not be promoted
// ("BRAND_BLOCKED"). A map stays unset until a document holds its key.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Network {

class TamselNetworkDistributionConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigFileName = "TamselNetworkDistribution";

    std::string_view Key() const override { return ConfigFileName; }
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;
    void OnServerResponseError(Configurations::DataServerRequest& request) override;

    /// False only when the app's brand is blocked in the country.
    bool IsAppAvailable(std::string_view appCode, std::string_view countryCode) const;

    /// Raised with the configuration when its server request failed.
    Tamsel::Event<TamselNetworkDistributionConfiguration*> DataServerError;

    static void DescribeFields(Engine::FieldTable<TamselNetworkDistributionConfiguration>& f) { (void)f; }

private:
    /// A brand that is not text is kept as none.
    std::optional<std::map<std::string, std::optional<std::string>, std::less<>>> m_AppBrands;
    std::optional<std::map<std::string, std::set<std::string, std::less<>>, std::less<>>> m_BlockedCountries;
};

/// The app's one distribution configuration and its updates.
class TamselNetworkDistributionUtility {
public:
    TamselNetworkDistributionUtility() = delete;
    static constexpr std::string_view ConfigurationResourcePath = "DynamicConfigs/TamselNetworkDistribution";

    /// Creates and loads the configuration once.
    static void LoadConfiguration();
    /// Raised on every update, and when the server request failed.
    static Tamsel::Event<TamselNetworkDistributionConfiguration*>& Updated();
    /// True while there is no configuration; else its answer for the
    /// client's country.
    static bool IsAppAvailable(std::string_view appCode);
    static const std::shared_ptr<TamselNetworkDistributionConfiguration>& Configuration();
};

}  // namespace Tamsel::Network
