// The validated clock's remote configuration ("ValidatedTime"): how often,
// in seconds of running time, the clock counts towards its margin and asks
// the network again while untrusted, and how far the clock may be from the
// last server time and still be trusted.
#pragma once

#include <string_view>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "framework/core/platform/TimeSpan.h"

namespace Tamsel::Ntp {

class ValidatedTimeConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "ValidatedTime";

    struct Defaults {
        static constexpr int RefreshInterval = 300;
        static Platform::TimeSpan ErrorMargin() { return Platform::TimeSpan(0, 6, 0, 0); }
    };
    struct Keys {
        static constexpr std::string_view ErrorMargin = "ErrorMargin";
        static constexpr std::string_view RefreshInterval = "RefreshInterval";
    };

    /// Seconds; 0 checks every frame. A negative value reads as 0 (logged).
    int RefreshInterval = Defaults::RefreshInterval;
    Platform::TimeSpan ErrorMargin = Defaults::ErrorMargin();

    std::string_view Key() const override { return ConfigurationKey; }
    void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) override;
};

}  // namespace Tamsel::Ntp
