/*
 * Registers the two settings fields by name; the first name drops the member's m_ prefix and the
 * second keeps it.
 */
#include "game/grid/files/GridLoaderSettings.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing::Grids {

void GridLoaderSettings::DescribeFields(Engine::FieldTable<GridLoaderSettings>& fields) {
    fields.Field("BaseTerrainPrefab", &GridLoaderSettings::m_BaseTerrainPrefab);
    fields.Field("m_MaxTrackFileBytes", &GridLoaderSettings::m_MaxTrackFileBytes);
}

}  // namespace Tamsel::Racing::Grids
