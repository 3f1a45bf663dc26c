// The remote switch of the onboarding: the "FTUXConfig" configuration.
// Its document "Configs/FTUXConfig" (and the data server's answer) says
// whether the whole onboarding is to be skipped (`SkipFtux`).
#pragma once

#include <string_view>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Racing {

class FTUXConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "FTUXConfig";
    static constexpr std::string_view FILENAME = ConfigurationKey;

    bool SkipFtux = false;  // skip the whole onboarding

    std::string_view Key() const override { return ConfigurationKey; }
    /// Reads "SkipFtux" when it is a boolean; an absent key keeps the value.
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override {
        if (const Json::JsonValue* value = jsonFile.Values()->Find("SkipFtux"))
            if (const bool* skip = value->TryBool()) SkipFtux = *skip;
    }
};

}  // namespace Tamsel::Racing
