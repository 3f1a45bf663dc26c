// The cloud module's remote configuration ("CloudSaving"), never taken from
// the configuration server's disk cache: until the server answers it keeps
// the defaults below, and cloud saving stays off ("Enabled" false).
#pragma once

#include <string>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Saving::Cloud {

class CloudConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "CloudSaving";
    static constexpr std::string_view LivePath = "/live/login";
    static constexpr std::string_view StagingPath = "/staging/framework";

    bool Enabled = false;
    bool DistributeNewIDs = false;
    float BatchTime = 30.0f;
    int BatchLimit = 5;
    std::string AccountTable = "AccountIDs";
    bool DebugLogging = false;
    std::string Url;
    std::string StagingUrl;

    /// The account server's host ("https://name"): the default addresses
    /// are its live and staging endpoints; empty leaves both empty.
    void SetHost(std::string_view host);
    /// Cloud saving's own development-build flag: false in this app, so the
    /// live address is used whatever the engine's build is.
    static constexpr bool IsDevelopmentBuild = false;
    /// The staging address in a development build, else the live one.
    const std::string& TargetUrl() const { return IsDevelopmentBuild ? StagingUrl : Url; }

    std::string_view Key() const override { return ConfigurationKey; }
    bool IsCacheEnabled() const override { return false; }
    void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) override;

private:
    std::string m_DefaultUrl;
    std::string m_DefaultStagingUrl;
};

}  // namespace Tamsel::Saving::Cloud
