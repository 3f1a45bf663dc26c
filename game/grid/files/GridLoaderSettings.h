// The track loader's settings (a data asset, "DataAssets/Services/GridLoaderSettings").
#pragma once

#include <string>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing::Grids {

class GridLoaderSettings : public Engine::DataAsset {
public:
    static constexpr std::string_view RESOURCE_PATH = "DataAssets/Services/GridLoaderSettings";

    std::string m_BaseTerrainPrefab;  // kept for the terrain tools; the loader does not use it
    /// Track files above this size are refused unread (far above a full track).
    int m_MaxTrackFileBytes = 4 * 1024 * 1024;

    static void DescribeFields(Engine::FieldTable<GridLoaderSettings>& fields);
};

}  // namespace Tamsel::Racing::Grids
