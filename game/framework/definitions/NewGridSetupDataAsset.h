// The setups of a new track per device type (a data asset): where the start
// piece goes on an empty grid. The stage holds it; the grid loader chooses
// one setup of the device's entry at random when it lays out a new track.
#pragma once

#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class NewGridSetupDataAsset : public Engine::DataAsset {
public:
    /// One layout of a new grid.
    struct GridSetup {
        std::string m_Name;
        float m_StartPieceWidthRatio = 0.5f;  // across the grid, 0..1
        float m_StartPieceDepthRatio = 0.5f;  // along the grid, 0..1
        float m_StartPieceRotation = 0.0f;    // degrees
        static void DescribeFields(Engine::FieldTable<GridSetup>& fields);
    };
    /// The setups of one device type.
    struct DeviceGridSetups {
        std::string m_DeviceType;
        std::vector<GridSetup> m_GridSetups;
        static void DescribeFields(Engine::FieldTable<DeviceGridSetups>& fields);
    };

    const std::vector<DeviceGridSetups>& Setups() const { return m_Setups; }

    static void DescribeFields(Engine::FieldTable<NewGridSetupDataAsset>& fields);

private:
    std::vector<DeviceGridSetups> m_Setups;
};

}  // namespace Tamsel::Racing
