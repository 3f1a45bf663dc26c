// The setups of a new track per device type (a data asset): where the start
// piece goes on an empty grid. One setup of the device's entry is chosen at
// random when a new track is laid out; the choice comes with the track
// builder.
#pragma once

#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

class NewGridSetupDataAsset : public Engine::DataAsset {
public:
    /// One layout of a new grid.
    struct GridSetup {
        std::string m_Name;
        float m_StartPieceWidthRatio = 0.5f;  // across the grid, 0..1
        float m_StartPieceDepthRatio = 0.5f;  // along the grid, 0..1
        float m_StartPieceRotation = 0.0f;    // degrees
        static void DescribeFields(Engine::FieldTable<GridSetup>& fields) {
            fields.Field("m_Name", &GridSetup::m_Name);
            fields.Field("m_StartPieceWidthRatio", &GridSetup::m_StartPieceWidthRatio);
            fields.Field("m_StartPieceDepthRatio", &GridSetup::m_StartPieceDepthRatio);
            fields.Field("m_StartPieceRotation", &GridSetup::m_StartPieceRotation);
        }
    };
    /// The setups of one device type.
    struct DeviceGridSetups {
        std::string m_DeviceType;
        std::vector<GridSetup> m_GridSetups;
        static void DescribeFields(Engine::FieldTable<DeviceGridSetups>& fields) {
            fields.Field("m_DeviceType", &DeviceGridSetups::m_DeviceType);
            fields.Field("m_GridSetups", &DeviceGridSetups::m_GridSetups);
        }
    };

    const std::vector<DeviceGridSetups>& Setups() const { return m_Setups; }

    static void DescribeFields(Engine::FieldTable<NewGridSetupDataAsset>& fields) {
        fields.Field("m_Setups", &NewGridSetupDataAsset::m_Setups);
    }

private:
    std::vector<DeviceGridSetups> m_Setups;
};

}  // namespace Tamsel::Racing
