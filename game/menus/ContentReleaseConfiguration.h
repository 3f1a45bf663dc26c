// The news button's switch: the "ContentReleaseConfiguration" configuration.
// Stand-in: the content-release configuration's other settings; only the three fields the menu and the news popup read.
// Its document "Configs/ContentReleaseConfiguration" (and the data
// server's answer) says whether the news button exists, which content it
// announces and whether it carries the new tag.
#pragma once

#include <string>
#include <string_view>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Racing {

class ContentReleaseConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "ContentReleaseConfiguration";

    bool EnableContentRelease = false;  // the news button exists
    std::string ContentShown;           // the name of the content announced
    bool ShowNewTag = false;

    std::string_view Key() const override { return ConfigurationKey; }
    /// Reads the three fields when they have their types; absent keys keep their values.
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override {
        if (const Json::JsonValue* value = jsonFile.Values()->Find("EnableContentRelease"))
            if (const bool* enabled = value->TryBool()) EnableContentRelease = *enabled;
        if (const Json::JsonValue* value = jsonFile.Values()->Find("ContentShown"))
            if (const std::string* shown = value->TryString()) ContentShown = *shown;
        if (const Json::JsonValue* value = jsonFile.Values()->Find("ShowNewTag"))
            if (const bool* tag = value->TryBool()) ShowNewTag = *tag;
    }
};

}  // namespace Tamsel::Racing
