// The news button's switch and the what's-new popup's settings: the
// "ContentReleaseConfiguration" configuration. Its document
// "Configs/ContentReleaseConfiguration" (and the data server's answer) says
// whether the news button exists, which content it announces, whether the
// button and the popup carry the "new" tag, and after how many seconds the
// popup's close button shows when the popup opened by itself or from the
// button (a negative delay: the clip's length less 5 seconds). Each key is
// read when it has its JSON kind; any other keeps its value.
#pragma once

#include <string>
#include <string_view>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Racing {

class ContentReleaseConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "ContentReleaseConfiguration";

    /// How one way of opening the popup behaves.
    struct TriggerData {
        /// Seconds before the close button shows; negative: the clip's length less 5 s.
        float ShowBackButtonAfterTimeInSeconds = -1.0f;
    };

    bool EnableContentRelease = false;  // the news button exists
    std::string ContentShown;           // the name of the content announced
    bool ShowNewTag = false;            // the news button's tag
    bool ShowNewTagVideoPlayer = true;  // the popup's tag
    TriggerData AutomaticTriggerData;   // the popup opened by itself
    TriggerData ManualTriggerData;      // the popup opened from the news button

    std::string_view Key() const override { return ConfigurationKey; }
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;
};

}  // namespace Tamsel::Racing
