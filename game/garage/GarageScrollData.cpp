/*
 * Builds the garage's list of floors by cloning scene templates and giving each clone its cars.
 * FeedComponentList drives the build once, and the order of its steps is the order of the entries.
 * Clones are recorded in m_Floors, from which later feeds refill ComponentList. Truck floors work
 * by consumption: a placement removes the trucks it takes from the list passed to it, and the loop
 * runs until that list is empty or a pass removes nothing.
 */
#include "game/garage/GarageScrollData.h"

#include <algorithm>
#include <string>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/text/VehiclesUtility.h"
#include "game/garage/GarageFloorCarPlacement.h"
#include "game/garage/GarageManager.h"
#include "game/garage/GarageScrollDataItem.h"

namespace Tamsel::Racing {

using eVehicleID = GameEnums::eVehicleID;

namespace {

template <std::size_t N>
bool IsOneOf(eVehicleID id, const std::array<eVehicleID, N>& list) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// The build order is the display order, so the list must not be sorted afterwards.
GarageScrollData::GarageScrollData() { ShouldSortComponentList = false; }

// Gives null when the template is missing, the copy fails or it has no list item component;
// callers check for that before placing cars.
GarageScrollDataItem* GarageScrollData::AddFloor(GarageScrollDataItem* itemTemplate, std::string itemId) {
    if (itemTemplate == nullptr) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(itemTemplate->gameObject(), transform(), false);
    if (copy == nullptr) return nullptr;
    // The templates are inactive in the scene, so the copy is switched on here.
    copy->SetActive(true);
    auto* floor = copy->GetComponent<GarageScrollDataItem>();
    if (floor == nullptr) return nullptr;
    floor->SetItemID(std::move(itemId));
    // m_Floors is the lasting record used by later feeds and OnDestroy; ComponentList is emptied
    // at the start of each feed.
    m_Floors.emplace_back(floor);
    ComponentList.emplace_back(floor);
    return floor;
}

// The enum name becomes the item id. GarageScrollItemController::GetScrollDataItem looks floors up
// by that same name, so the two must stay in step.
void GarageScrollData::AddFamilyFloor(GarageScrollDataItem* itemTemplate, eVehicleID id) {
    if (GarageScrollDataItem* floor = AddFloor(itemTemplate, std::string(Engine::EnumName(id))))
        if (GarageFloorCarPlacement* placement = floor->FloorPlacement())
            placement->Initialize(m_GarageManager.get(), id);
}

void GarageScrollData::AddMoreMonsters(int index) {
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    AddMonsterTruckFloors(progression != nullptr ? progression->GetNewMTVehicles() : Cars{}, index);
}

void GarageScrollData::AddMonsterTruckFloors(Cars trucks, int index) {
    _tempCustomVehicles = std::move(trucks);
    while (!_tempCustomVehicles.empty()) {
        // The remainder is tested again for each floor. 7 trucks leave 1, so two are placed; 5
        // leave 2, so two more; the last 3 fill a three-slot floor. A single truck gets a two-slot
        // floor with one place free.
        GarageScrollDataItem* itemTemplate = _tempCustomVehicles.size() % NB_MT_PER_FLOOR != 0
                                                 ? m_TwoMonsterTruckRootItem.get()
                                                 : m_MonsterTruckRootItem.get();
        GarageScrollDataItem* floor = AddFloor(itemTemplate, Tamsel::Format(MT_ITEM_ID_FORMAT, index));
        GarageFloorCarPlacement* placement = floor != nullptr ? floor->FloorPlacement() : nullptr;
        const std::size_t before = _tempCustomVehicles.size();
        if (placement != nullptr) placement->InitializeMonsterTrucks(m_GarageManager.get(), _tempCustomVehicles);
        // A missing template or one without slots takes nothing: stop instead of adding floors for ever.
        if (_tempCustomVehicles.size() == before) _tempCustomVehicles.clear();
    }
}

void GarageScrollData::AddLumadashCars() {
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    _tempCustomVehicles = progression != nullptr ? progression->GetNeonVehicles() : Cars{};
    if (!_tempCustomVehicles.empty())
        if (GarageScrollDataItem* floor = AddFloor(m_NoctavelTrayRootItem.get(), std::string(LUMADASH_ITEM_ID)))
            if (GarageFloorCarPlacement* placement = floor->FloorPlacement())
                placement->Initialize(m_GarageManager.get(), _tempCustomVehicles);
    // Emptied whatever the floor took, so this scratch list does not hold on to the cars after the
    // build.
    _tempCustomVehicles.clear();
}

void GarageScrollData::FeedComponentList() {
    ComponentList.clear();
    // Floors are cloned once; a later feed just lists those that still exist, in their old order.
    if (m_Built) {
        for (const auto& floor : m_Floors)
            if (floor) ComponentList.emplace_back(floor.get());
        return;
    }
    // Set before the work starts, so a feed begun during the build would not clone the floors a
    // second time.
    m_Built = true;
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    // 1. The trucks of the last floors: every monster truck but the Lumadash and the extra ones.
    m_TempMonsterTrucks = progression != nullptr ? progression->GetAllMonsterTrucks(false) : Cars{};
    // The Lumadash and extra trucks get floors of their own in steps 4 and 5 and would otherwise
    // appear twice. Null entries go as well.
    std::erase_if(m_TempMonsterTrucks, [](const std::shared_ptr<VehicleDefinition>& car) {
        return !car || IsOneOf(car->VehicleID(), GameEnums::LUMA_DASH_CARS) ||
               IsOneOf(car->VehicleID(), GameEnums::EXTRA_MONSTER_TRUCKS);
    });
    // Counted now because step 6 uses the list up, while the filler count at the end still needs
    // the number.
    const int trucks = static_cast<int>(m_TempMonsterTrucks.size());
    // 2. The family floors, from the highest block down.
    const int families =
        VehiclesUtility::GetNumUniqueCars() - static_cast<int>(GameEnums::MONSTER_TRUCK_ONLY_VEHICLES.size());
    // Integer division drops the last two digits: a highest id of 2345 starts the walk at 2300.
    int c = GameEnums::GetMaxEnumValue<eVehicleID>() / 100 * 100;
    for (int n = 0; n < families; ++n) {
        // c is kept across the outer loop, so each family resumes below the previous one. If 700
        // is undefined, 600 is featured and 500 fits, one pass consumes all three and the next
        // starts at 400. Once c falls below 100, the remaining passes add nothing.
        while (c >= 100) {
            const auto id = static_cast<eVehicleID>(c);
            c -= 100;
            if (Engine::EnumIsDefined(id) && !IsOneOf(id, GameEnums::MONSTER_TRUCK_ONLY_VEHICLES) &&
                !IsOneOf(id, GameEnums::FEATURED_FLOOR_CARS)) {
                AddFamilyFloor(m_RootItem.get(), id);
                break;
            }
        }
    }
    // 3. The featured floors.
    for (eVehicleID id : GameEnums::FEATURED_FLOOR_CARS) AddFamilyFloor(m_AmbrakRootItem.get(), id);
    // 4. and 5. The extra monster trucks, then the Lumadash floor.
    AddMoreMonsters(0);
    AddLumadashCars();
    // 6. The other monster trucks.
    while (!m_TempMonsterTrucks.empty()) {
        GarageScrollDataItem* floor = AddFloor(m_MonsterTruckRootItem.get(), Tamsel::Format(MT_ITEM_ID_FORMAT, 0));
        GarageFloorCarPlacement* placement = floor != nullptr ? floor->FloorPlacement() : nullptr;
        const std::size_t before = m_TempMonsterTrucks.size();
        if (placement != nullptr) placement->InitializeMonsterTrucks(m_GarageManager.get(), m_TempMonsterTrucks);
        // A pass that placed no truck, for example because the template is missing, ends the loop
        // here.
        if (m_TempMonsterTrucks.size() == before) m_TempMonsterTrucks.clear();
    }
    // 7. Fillers, so that a short list still fills the screen.
    const int fillers = MIN_NUM_FLOORS - families - (trucks + NB_MT_PER_FLOOR - 1) / NB_MT_PER_FLOOR;
    // Truck floors are rounded up: with 2 families and 4 trucks, 5 - 2 - (4 + 2) / 3 leaves 1
    // filler, named with number 2. Featured, extra and Lumadash floors do not enter the sum, and a
    // negative result adds none.
    for (int k = 0; k < fillers; ++k) {
        if (GarageScrollDataItem* floor = AddFloor(m_RootItem.get(), Tamsel::Format(ITEM_ID_FORMAT, families + k)))
            if (GarageFloorCarPlacement* placement = floor->FloorPlacement())
                placement->Initialize(m_GarageManager.get(), eVehicleID::NONE);
    }
}

// The placements are cleaned up while m_Floors still refers to them, which is why it is cleared
// last. m_Built stays set, so a feed after this gives an empty list and not new floors.
void GarageScrollData::OnDestroy() {
    for (const auto& floor : m_Floors)
        if (GarageScrollDataItem* item = floor.get())
            if (GarageFloorCarPlacement* placement = item->FloorPlacement()) placement->CleanUp();
    ScrollData::OnDestroy();
    m_TempMonsterTrucks.clear();
    m_Floors.clear();
}

void GarageScrollData::DescribeFields(Engine::FieldTable<GarageScrollData>& f) {
    f.Field("m_RootItem", &GarageScrollData::m_RootItem);
    f.Field("m_MonsterTruckRootItem", &GarageScrollData::m_MonsterTruckRootItem);
    f.Field("m_TwoMonsterTruckRootItem", &GarageScrollData::m_TwoMonsterTruckRootItem);
    f.Field("m_AmbrakRootItem", &GarageScrollData::m_AmbrakRootItem);
    f.Field("m_NoctavelTrayRootItem", &GarageScrollData::m_NoctavelTrayRootItem);
    f.Field("m_GarageManager", &GarageScrollData::m_GarageManager);
}

}  // namespace Tamsel::Racing
