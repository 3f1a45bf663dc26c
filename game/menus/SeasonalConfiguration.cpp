/*
 * Each load assigns a freshly parsed list over the old one, so an unreadable document leaves no
 * seasons.
 */
#include "game/menus/SeasonalConfiguration.h"

#include "framework/core/json/JsonFile.h"

namespace Tamsel::Racing::RXMainMenu {

void SeasonalConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    m_Data = SeasonalEntryList::FromJson(jsonFile.ToJson());
}

}  // namespace Tamsel::Racing::RXMainMenu
