// The builder tray's mapping: which tray (basic pieces, stunt pieces,
// decorations, terrains, cars) each grid-object item id belongs to. The
// builder's sounds and counters ask it by item id.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

namespace GridTray {
#define RACING_GRID_TRAY_TYPES(X) X(NONE) X(BASIC_GRID_OBJECTS) X(EPIC_GRID_OBJECTS) X(DECORATIONS) X(TERRAINS) X(CARS)
ENGINE_ENUM(eGridTrayType, int, RACING_GRID_TRAY_TYPES)
}  // namespace GridTray

class GridTrayMappingDataAsset : public Engine::DataAsset {
public:
    /// The built-in mapping the builder reads.
    static constexpr std::string_view RESOURCE_PATH = "DataAssets/Builder/GridTrayMappingDataAsset";

    /// One tray and the item ids it holds.
    struct TrayMapping {
        GridTray::eGridTrayType m_TrayType = GridTray::eGridTrayType::NONE;
        std::vector<std::string> m_ItemIDs;

        static void DescribeFields(Engine::FieldTable<TrayMapping>& f);
    };

    /// The tray of the first entry whose list holds the id; NONE when none does.
    GridTray::eGridTrayType GetTrayTypeFromItemID(std::string_view itemID) const;

    std::vector<TrayMapping> m_Mappings;

    static void DescribeFields(Engine::FieldTable<GridTrayMappingDataAsset>& f);
};

}  // namespace Tamsel::Racing
