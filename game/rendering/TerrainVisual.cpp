#include "game/rendering/TerrainVisual.h"

#include <algorithm>
#include <vector>
#include "engine/content/FieldTable.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"

namespace Tamsel::Racing {

int TerrainVisual::LiquidEntry(int tileIndex, int gridWidth) {
    if (gridWidth < 1) return 0;
    const int k = tileIndex - 1;
    return std::clamp(k % gridWidth + (k / gridWidth) * LIQUID_UV_ROW, 0, LIQUID_UV_ENTRIES - 1);
}

void TerrainVisual::SetTerrainType(eTerrainType terrainType, const NeighbourTerrains& neighbours, int tileIndex,
                                   int gridWidth, int /*gridDepth*/, std::span<float> offsetsU,
                                   std::span<float> offsetsV) {
    m_TerrainType = terrainType;
    m_Neighbours = neighbours;
    ++m_Rebuilds;
    const auto entry = static_cast<std::size_t>(LiquidEntry(tileIndex, gridWidth));
    if (entry < offsetsU.size()) offsetsU[entry] = DEFAULT_UV_OFFSET.x;
    if (entry < offsetsV.size()) offsetsV[entry] = DEFAULT_UV_OFFSET.y;
    if (m_LiquidMaterial) {
        m_LiquidMaterial->SetFloatArray("_OffsetU", std::vector<float>(offsetsU.begin(), offsetsU.end()));
        m_LiquidMaterial->SetFloatArray("_OffsetV", std::vector<float>(offsetsV.begin(), offsetsV.end()));
    }
}

void TerrainVisual::OnNeighbourTerrainUpdated(eTerrainType terrainType, const NeighbourTerrains& neighbours) {
    m_TerrainType = terrainType;
    m_Neighbours = neighbours;
    ++m_Rebuilds;
}

float TerrainVisual::TerrainHeight() const { return transform()->position().y; }

void TerrainVisual::DescribeFields(Engine::FieldTable<TerrainVisual>& fields) {
    fields.Field("m_LiquidMaterial", &TerrainVisual::m_LiquidMaterial);
}

}  // namespace Tamsel::Racing
