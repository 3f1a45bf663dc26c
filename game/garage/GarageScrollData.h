// The garage's scroll list: one floor per entry, built from five floor
// templates when the scroller takes the list. In order: the family floors
// of the id blocks from the highest down to 100 (monster-truck-only models
// and featured cars left out), the featured floors, the extra monster
// trucks on two- and three-slot floors, the Lumadash floor, the other
// monster trucks three to a floor, then empty fillers up to MIN_NUM_FLOORS.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class GarageManager;
class GarageScrollDataItem;
class VehicleDefinition;

class GarageScrollData : public UI::Scrollers::ScrollData {
public:
    using Cars = std::vector<std::shared_ptr<VehicleDefinition>>;

    static constexpr int MIN_NUM_FLOORS = 5;
    static constexpr std::string_view ITEM_ID_FORMAT = "Undefined_{0}";
    static constexpr int NB_MT_PER_FLOOR = 3;
    static constexpr std::string_view MT_ITEM_ID_FORMAT = "MonsterTruck_{0}";
    static constexpr std::string_view LUMADASH_ITEM_ID = "Lumadash";

    // The floor templates (inactive objects of the scene).
    Engine::Ref<GarageScrollDataItem> m_RootItem;                 // a family floor
    Engine::Ref<GarageScrollDataItem> m_MonsterTruckRootItem;     // three monster trucks
    Engine::Ref<GarageScrollDataItem> m_TwoMonsterTruckRootItem;  // two monster trucks
    Engine::Ref<GarageScrollDataItem> m_AmbrakRootItem;           // a featured family
    Engine::Ref<GarageScrollDataItem> m_NoctavelTrayRootItem;     // the Lumadash cars
    Engine::Ref<GarageManager> m_GarageManager;

    GarageScrollData();

    /// The list is built when the scroller takes it, not on creation.
    void Awake() override {}
    /// Builds the floors the first time; later calls keep them.
    void FeedComponentList() override;
    /// Cleans every floor up, then the list.
    void OnDestroy() override;

    /// Places the trucks on two-slot floors while their count is not a
    /// multiple of three, then on three-slot floors (4: 2 + 2, 5: 2 + 3, 6: 3 + 3).
    void AddMonsterTruckFloors(Cars trucks, int index);

    static void DescribeFields(Engine::FieldTable<GarageScrollData>& f);

private:
    GarageScrollDataItem* AddFloor(GarageScrollDataItem* itemTemplate, std::string itemId);
    void AddFamilyFloor(GarageScrollDataItem* itemTemplate, GameEnums::eVehicleID id);
    void AddMoreMonsters(int index);
    void AddLumadashCars();

    Cars m_TempMonsterTrucks;                                 // trucks still to place on the last floors
    Cars _tempCustomVehicles;                                 // the extra trucks, then the Lumadash cars
    std::vector<Engine::Ref<GarageScrollDataItem>> m_Floors;  // built once
    bool m_Built = false;
};

}  // namespace Tamsel::Racing
