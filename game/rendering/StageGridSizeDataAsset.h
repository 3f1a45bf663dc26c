// A stage's default grid size and tile-size multiplier (a data asset), read
// by the grid's data manager.
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

class StageGridSizeDataAsset : public Engine::DataAsset {
public:
    /// A grid size in tiles; copies are independent of the asset.
    struct GridSize {
        int m_GridWidth = 0;
        int m_GridHeight = 0;
        int m_GridDepth = 0;
        static void DescribeFields(Engine::FieldTable<GridSize>& fields) {
            fields.Field("m_GridWidth", &GridSize::m_GridWidth);
            fields.Field("m_GridHeight", &GridSize::m_GridHeight);
            fields.Field("m_GridDepth", &GridSize::m_GridDepth);
        }
    };

    const GridSize& DefaultGridSize() const { return m_DefaultGridSize; }
    float TileSizeMultiplier() const { return m_TileSizeMultiplier; }

    static void DescribeFields(Engine::FieldTable<StageGridSizeDataAsset>& fields) {
        fields.Field("m_DefaultGridSize", &StageGridSizeDataAsset::m_DefaultGridSize);
        fields.Field("m_TileSizeMultiplier", &StageGridSizeDataAsset::m_TileSizeMultiplier);
    }

private:
    GridSize m_DefaultGridSize;
    float m_TileSizeMultiplier = 1.0f;
};

}  // namespace Tamsel::Racing
