/*
 * Lets a scroll list entry answer whether a car stands on its floor by passing the question to the
 * floor placement, which GetIndexFromVehicle relies on for its search.
 */
#include "game/garage/GarageScrollDataItem.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/garage/GarageFloorCarPlacement.h"

namespace Tamsel::Racing {

bool GarageScrollDataItem::HasVehicle(GameEnums::eVehicleID vehicleID) const {
    const GarageFloorCarPlacement* floor = m_FloorPlacement.get();
    return floor != nullptr && floor->HasVehicle(vehicleID);
}

void GarageScrollDataItem::DescribeFields(Engine::FieldTable<GarageScrollDataItem>& f) {
    f.Field("m_FloorPlacement", &GarageScrollDataItem::m_FloorPlacement);
}

}  // namespace Tamsel::Racing
