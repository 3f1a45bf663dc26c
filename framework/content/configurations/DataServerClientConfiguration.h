// The configuration server client's own configuration ("DataServerClient"):
// the server's production and development base URLs. Its answers are never
// taken from the disk cache, so it holds the settings' URLs until the
// server's answer for it is adopted.
#pragma once

#include <string>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Configurations {

class DataServerClientConfiguration : public Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "DataServerClient";
    static constexpr std::string_view ProductionURLKey = "ProductionURL";
    static constexpr std::string_view DevelopmentURLKey = "DevelopmentURL";

    std::string ProductionURL;
    std::string DevelopmentURL;

    /// The URLs used while no document names them (the build's settings).
    void SetDefaultUrls(std::string production, std::string development);

    std::string_view Key() const override { return ConfigurationKey; }
    bool IsCacheEnabled() const override { return false; }
    void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) override;

private:
    std::string m_DefaultProductionURL;
    std::string m_DefaultDevelopmentURL;
};

}  // namespace Tamsel::Configurations
