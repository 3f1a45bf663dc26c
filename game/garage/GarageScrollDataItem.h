// One floor of the garage's scroll list: the list entry with its floor's
// car placement.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class GarageFloorCarPlacement;

class GarageScrollDataItem : public UI::Scrollers::ScrollDataItem {
public:
    Engine::Ref<GarageFloorCarPlacement> m_FloorPlacement;  // set in the floor template

    GarageFloorCarPlacement* FloorPlacement() const { return m_FloorPlacement.get(); }
    /// False without a floor component.
    bool HasVehicle(GameEnums::eVehicleID vehicleID) const;

    static void DescribeFields(Engine::FieldTable<GarageScrollDataItem>& f);
};

}  // namespace Tamsel::Racing
