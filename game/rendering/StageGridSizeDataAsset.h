// A stage's default grid size and tile-size multiplier (a data asset), read
// by the grid's data manager.
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class StageGridSizeDataAsset : public Engine::DataAsset {
public:
    /// A grid size in tiles; copies are independent of the asset.
    struct GridSize {
        int m_GridWidth = 0;
        int m_GridHeight = 0;
        int m_GridDepth = 0;
        static void DescribeFields(Engine::FieldTable<GridSize>& fields);
    };

    const GridSize& DefaultGridSize() const { return m_DefaultGridSize; }
    float TileSizeMultiplier() const { return m_TileSizeMultiplier; }

    static void DescribeFields(Engine::FieldTable<StageGridSizeDataAsset>& fields);

private:
    GridSize m_DefaultGridSize;
    float m_TileSizeMultiplier = 1.0f;
};

}  // namespace Tamsel::Racing
