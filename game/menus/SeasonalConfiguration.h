// The seasons and their dates: the remote configuration "SeasonalConfig",
// whose document holds "Entries", the list of seasons.
#pragma once

#include <string_view>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "game/menus/Seasonal.h"

namespace Tamsel::Racing::RXMainMenu {

class SeasonalConfiguration : public Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view FILENAME = "SeasonalConfig";

    std::string_view Key() const override { return FILENAME; }
    /// The list is read again whole from the document.
    void LoadFromJsonFile(Json::JsonFile& jsonFile) override;

    const SeasonalEntryList& Data() const { return m_Data; }

private:
    SeasonalEntryList m_Data;
};

}  // namespace Tamsel::Racing::RXMainMenu
