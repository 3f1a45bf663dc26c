/*
 * Names the fields of both pose kinds and of the asset that holds them for the field table.
 */
#include "game/rendering/MarketingCameraData.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void MarketingCameraData::sStaticData::DescribeFields(Engine::FieldTable<sStaticData>& fields) {
    // The quoted names identify the values, so renaming a member is harmless to existing data only
    // while its string stays the same.
    fields.Field("WorldPosition", &sStaticData::WorldPosition);
    fields.Field("WorldRotation", &sStaticData::WorldRotation);
    fields.Field("FOV", &sStaticData::FOV);
}

void MarketingCameraData::sCarData::DescribeFields(Engine::FieldTable<sCarData>& fields) {
    fields.Field("LocalPosition", &sCarData::LocalPosition);
    fields.Field("LocalRotation", &sCarData::LocalRotation);
    fields.Field("FOV", &sCarData::FOV);
}

void MarketingCameraData::DescribeFields(Engine::FieldTable<MarketingCameraData>& fields) {
    // List order matters: MarketingRacingCameraState picks poses by index and steps through them
    // in this order.
    fields.Field("m_StaticData", &MarketingCameraData::m_StaticData);
    fields.Field("m_CarData", &MarketingCameraData::m_CarData);
}

}  // namespace Tamsel::Racing
