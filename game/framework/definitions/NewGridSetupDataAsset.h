// Where the start piece of a brand-new track stands (a data asset): per
// device type, a list of named grid setups and one onboarding setup. The
// stage holds it; the grid loader places the start piece of a new track at
// the setup drawn at random from the current device type's list. An asset
// with a single entry serves every device.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/utilities/DeviceInfo.h"

namespace Tamsel::Racing {

class NewGridSetupDataAsset : public Engine::DataAsset {
public:
    /// The start piece's place and turn on a new grid.
    struct StartPiecePlacement {
        float m_WidthRatio = 0.5f;  // across the grid's width in tiles, 0..1
        float m_DepthRatio = 0.5f;  // along the grid's depth in tiles, 0..1
        float m_Rotation = 0.0f;    // degrees about the vertical axis
        static void DescribeFields(Engine::FieldTable<StartPiecePlacement>& fields);
    };
    /// One named layout of a new grid.
    struct GridSetup {
        std::string m_Name;
        StartPiecePlacement m_StartPiecePlacement;
        static void DescribeFields(Engine::FieldTable<GridSetup>& fields);
    };
    /// The setups of one device type and its onboarding setup.
    struct DeviceTypeGridSetup {
        DeviceInfo::eDeviceType m_DeviceType = DeviceInfo::eDeviceType::NONE;
        std::vector<GridSetup> m_GridSetups;
        GridSetup m_FTUXSetup;
        static void DescribeFields(Engine::FieldTable<DeviceTypeGridSetup>& fields);
    };

    /// A uniformly random setup of the current device type's list, or null.
    const GridSetup* GetRandomGridSetup() const;
    /// The first list setup with that name, else the onboarding setup when it
    /// has it, else null.
    const GridSetup* GetGridSetup(std::string_view name) const;
    /// The current device type's onboarding setup, or null.
    const GridSetup* GetFTUXGridSetup() const;
    /// The entry that serves a device type: the only one, else the first of
    /// that type, else null.
    const DeviceTypeGridSetup* GetDeviceTypeGridSetup(DeviceInfo::eDeviceType deviceType) const;

    std::vector<DeviceTypeGridSetup> m_DeviceTypeGridSetup;

    static void DescribeFields(Engine::FieldTable<NewGridSetupDataAsset>& fields);
};

}  // namespace Tamsel::Racing
