// Entries that hold between "StartTime" and "EndTime" (both inclusive, texts
// "MM/dd/yyyy HH:mm:ss" in UTC); an absent or unreadable bound counts as now.
#pragma once

#include <optional>
#include <string_view>

#include "framework/content/configurations/filtering/ConfigurationFilter.h"
#include "framework/core/platform/DateTime.h"

namespace Tamsel::Configurations::Filtering {

class DateTimeFilter : public ConfigurationFilter {
public:
    static constexpr std::string_view StartTimeKey = "StartTime";
    static constexpr std::string_view EndTimeKey = "EndTime";
    static constexpr std::string_view DateFormat = "MM/dd/yyyy HH:mm:ss";
    static constexpr std::string_view LogTag = "DateTimeFilter";

    bool AreRequirementsMet(const Tamsel::Json::JsonObject& content) override;

    /// The UTC time of a text in exactly the form "MM/dd/yyyy HH:mm:ss"; none otherwise.
    static std::optional<Platform::DateTime> ParseExact(std::string_view text);

private:
    Platform::DateTime Bound(const Tamsel::Json::JsonObject& content, std::string_view key,
                             const Platform::DateTime& now) const;
};

}  // namespace Tamsel::Configurations::Filtering
