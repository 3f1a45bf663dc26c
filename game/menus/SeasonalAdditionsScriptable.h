// Which world tracks belong to which season: the data asset
// "DataAssets/Services/SeasonalAdditions". Several entries may name the same
// season.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "game/menus/Seasonal.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::Racing::RXMainMenu {

class SeasonalAdditionsScriptable : public Engine::DataAsset {
public:
    static constexpr std::string_view RESOURCE_PATH = "DataAssets/Services/SeasonalAdditions";

    /// One season's tracks.
    struct StagesPerSeason {
        std::string name;  // the season's name, for the reader of the asset
        SeasonalID SeasonalId = SeasonalID::NONE;
        std::vector<std::string> SeasonalStageIds;
        static void DescribeFields(Engine::FieldTable<StagesPerSeason>& f);
    };

    std::vector<StagesPerSeason> m_StagesPerSeasons;

    /// True when any entry lists the stage id.
    bool HasId(std::string_view stageId) const;
    /// The season of the first entry that lists the stage id; NONE when none does.
    SeasonalID SeasonalMapID(std::string_view stageId) const;
    /// The stage ids of every entry of that season, in entry order.
    std::vector<std::string> SeasonalStageIDs(SeasonalID season) const;

    static void DescribeFields(Engine::FieldTable<SeasonalAdditionsScriptable>& f);
};

}  // namespace Tamsel::Racing::RXMainMenu
