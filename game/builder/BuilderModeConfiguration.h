// The builder's remotely tunable settings: the "BuilderModeConfig"
// configuration, which tunes the piece tray's automatic scrolling.
#pragma once

#include <string_view>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Racing {

class BuilderModeConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view FILE_NAME = "BuilderModeConfig";

    bool UseAutoScroll = false;    // the tray scrolls by itself once the onboarding is completed
    float AutoScrollTime = 0.0f;   // seconds of the tray's auto-scroll timer
    float AutoScrollSpeed = 0.0f;  // speed of the tray's automatic scroll

    std::string_view Key() const override { return FILE_NAME; }
    /// Overwrites the fields the document names; absent keys keep their values.
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;
};

}  // namespace Tamsel::Racing
