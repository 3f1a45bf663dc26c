// Entries that hold for a range or list of operating-system versions. The
// version is read from the engine's operating-system description ("Android
// OS 8.1.0 / API-27 ..." gives 8.1.0); versions compare component by
// component, an absent component before 0 (8.1 < 8.1.0).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/content/configurations/filtering/ConfigurationFilter.h"
#include "framework/core/platform/Version.h"

namespace Tamsel::Configurations::Filtering {

class OSVersionFilter : public ConfigurationFilter {
public:
    static constexpr std::string_view AnyOSVersionKey = "AnyOSVersion";
    static constexpr std::string_view GreaterThanKey = "GreaterThan";
    static constexpr std::string_view GreaterThanOrEqualKey = "GreaterThanOrEqual";
    static constexpr std::string_view LessThanKey = "LessThan";
    static constexpr std::string_view LessThanOrEqualKey = "LessThanOrEqual";
    static constexpr std::string_view LogTag = "OSVersionFilter";

    /// Every requirement present holds; an entry with none holds.
    bool AreRequirementsMet(const Tamsel::Json::JsonObject& content) override;

    /// The version text of an operating-system description.
    static std::string OSVersionText(std::string_view description);
    /// The version of a text (".0" added when it has no "."); none when it is no version.
    static std::optional<Platform::Version> ParseVersion(std::string_view text);
};

}  // namespace Tamsel::Configurations::Filtering
