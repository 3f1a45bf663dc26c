#include "game/framework/definitions/NewGridSetupDataAsset.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void NewGridSetupDataAsset::GridSetup::DescribeFields(Engine::FieldTable<GridSetup>& fields) {
    fields.Field("m_Name", &GridSetup::m_Name);
    fields.Field("m_StartPieceWidthRatio", &GridSetup::m_StartPieceWidthRatio);
    fields.Field("m_StartPieceDepthRatio", &GridSetup::m_StartPieceDepthRatio);
    fields.Field("m_StartPieceRotation", &GridSetup::m_StartPieceRotation);
}

void NewGridSetupDataAsset::DeviceGridSetups::DescribeFields(Engine::FieldTable<DeviceGridSetups>& fields) {
    fields.Field("m_DeviceType", &DeviceGridSetups::m_DeviceType);
    fields.Field("m_GridSetups", &DeviceGridSetups::m_GridSetups);
}

void NewGridSetupDataAsset::DescribeFields(Engine::FieldTable<NewGridSetupDataAsset>& fields) {
    fields.Field("m_Setups", &NewGridSetupDataAsset::m_Setups);
}

}  // namespace Tamsel::Racing
