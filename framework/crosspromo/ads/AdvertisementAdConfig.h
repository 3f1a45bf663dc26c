// The warning-view action values and the conditional location rule: skip
// the ad at some locations when one of the listed services has already
// shown an ad at others.
#pragma once

#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "framework/core/json/JsonValue.h"

namespace Tamsel::Advertisement {

/// The views an ad that needs a warning shows first.
#define TAMSEL_AD_WARNING_VIEW_ACTION(X) \
    X(NONE, 0) X(AGE_GATE, 1) X(MESSAGE_BOX, 2) X(MESSAGE_BOX_AGE_GATE, 3) X(AGE_GATE_MESSAGE_BOX, 4)
ENGINE_ENUM(eWarningViewAction, int, TAMSEL_AD_WARNING_VIEW_ACTION)

class AdvertisementAdConfig {
public:
    AdvertisementAdConfig() = delete;

    struct ConditionalRule {
        std::vector<std::string> LocationsCheckedForCondition;
        std::vector<std::string> SkipDisplayForTheseLocations;
        /// Upper-cased at reading.
        std::vector<std::string> ServicesToCheck;

        /// The placeholders a key missing from a rule's object keeps.
        static ConditionalRule Empty();
        static ConditionalRule FromHashtable(const Json::JsonObject& table);
        bool operator==(const ConditionalRule&) const = default;
    };
};

}  // namespace Tamsel::Advertisement
