/*
 * Registers the asset's fields by name in the engine's field tables. GridSize describes its own
 * three members, which lets the asset register the whole size as a single field beside the tile
 * multiplier.
 */
#include "game/rendering/StageGridSizeDataAsset.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void StageGridSizeDataAsset::GridSize::DescribeFields(Engine::FieldTable<GridSize>& fields) {
    fields.Field("m_GridWidth", &GridSize::m_GridWidth);
    fields.Field("m_GridHeight", &GridSize::m_GridHeight);
    fields.Field("m_GridDepth", &GridSize::m_GridDepth);
}

void StageGridSizeDataAsset::DescribeFields(Engine::FieldTable<StageGridSizeDataAsset>& fields) {
    fields.Field("m_DefaultGridSize", &StageGridSizeDataAsset::m_DefaultGridSize);
    fields.Field("m_TileSizeMultiplier", &StageGridSizeDataAsset::m_TileSizeMultiplier);
}

}  // namespace Tamsel::Racing
