/*
 * Keeps a window of garage floors loaded around the selected entry and reports when the first
 * batch of cars is in place. The path starts in Initialize, which fills the car lists and starts
 * the scroller; after that, an ItemSelected notification rebuilds m_CurrentFloors and asks its
 * floors to load. Loaded cars come back through OnCarLoaded, which counts the first window down.
 * Registered floors live in a separate list that serves handler lookups and does not depend on the
 * window.
 */
#include "game/garage/GarageManager.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/scrolling/ScrollEnums.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/garage/GarageFloorCarPlacement.h"
#include "game/garage/GarageScrollDataItem.h"
#include "game/garage/GarageScrollItemController.h"
#include "game/garage/GarageVehicleTouchHandler.h"

namespace Tamsel::Racing {

using UI::Scrollers::ScrollItemNotifyState;

void GarageManager::Initialize() {
    if (const auto* progression = RacingServices::Get<VehicleProgressionManager>()) {
        // The lists are filled before the scroller starts, because starting it builds the floors,
        // and those are handed this manager.
        m_UnlockedCars = progression->GetAllUnlockedVehicles(true);
        m_LockedCars = progression->GetAllLockedVehicles();
    }
    if (GarageScrollItemController* scroller = m_GarageScrollItemController.get()) {
        // Registering comes before scroller->Initialize(), so a notification sent during that call
        // already reaches OnNotify.
        scroller->RegisterObserver(this);
        m_Observing = true;
        scroller->Initialize();
    }
}

void GarageManager::CleanUp() {
    // m_Observing limits this to a registration that Initialize really made, so a second CleanUp,
    // for instance from OnDestroy, does not unregister again.
    if (GarageScrollItemController* scroller = m_GarageScrollItemController.get(); scroller != nullptr && m_Observing)
        scroller->UnregisterObserver(this);
    m_Observing = false;
    m_CurrentFloors.clear();
    m_UnlockedCars.clear();
    m_LockedCars.clear();
}

void GarageManager::LoadFloorsAroundIndex(int middleIndex, bool initialization) {
    // Emptied before the range check: a missing scroller or an index outside the list leaves no
    // floor current.
    m_CurrentFloors.clear();
    GarageScrollItemController* scroller = m_GarageScrollItemController.get();
    const int floorCount = scroller != nullptr ? scroller->EntryCount() : 0;
    if (floorCount > 0 && middleIndex >= 0 && middleIndex < floorCount) {
        auto floorAt = [&](int index) {
            // A true modulo: a pool of more than twice the floors never indexes below zero.
            const int wrapped = ((index % floorCount) + floorCount) % floorCount;
            const GarageScrollDataItem* item = scroller->GetScrollDataItem(wrapped);
            if (GarageFloorCarPlacement* floor = item != nullptr ? item->FloorPlacement() : nullptr)
                m_CurrentFloors.emplace_back(floor);
        };
        const int containers = scroller->ItemContainerCount();
        // An odd container count is rounded up, and the loop below then yields even - 1 floors. 7
        // containers give 8, so j runs 1 to 3 and the window has 7 places; 6 containers give j up
        // to 2 and 5 places. With 2 or fewer only the middle floor is taken.
        const int even = containers % 2 == 0 ? containers : containers + 1;
        floorAt(middleIndex);
        if (even - 2 >= 2)
            for (int j = 1; j <= even / 2 - 1; ++j) {
                floorAt(middleIndex + j);
                floorAt(middleIndex - j);
            }
    }
    // The whole count is added up before any LoadFloor call. A floor that reported its cars during
    // its own load could otherwise bring the count to zero while later floors were still
    // uncounted.
    if (initialization)
        for (const auto& floor : m_CurrentFloors)
            if (floor) m_TotalCarsToLoad += floor->AnchorsWithVehicles();
    const auto window = m_CurrentFloors;  // a floor's load may reach back here
    // The window's order decides who is visible: around index 10 the floors 10, 11, 9 and 12 are
    // loaded with true, and 8 and those after it with false.
    for (std::size_t i = 0; i < window.size(); ++i)
        if (GarageFloorCarPlacement* floor = window[i].get()) floor->LoadFloor(static_cast<int>(i) < VISIBLE_FLOORS);
    // A first window without cars has nothing that could call OnCarLoaded, so the event has to be
    // raised here.
    if (m_TotalCarsToLoad <= 0) RaiseInitialCarsLoaded();
}

// The flag is set before the event, so a listener that asks InitialCarsLoaded() or causes another
// OnCarLoaded finds the first phase already over.
void GarageManager::RaiseInitialCarsLoaded() {
    m_InitialCarsLoaded = true;
    m_OnInitialCarsLoaded.Invoke();
}

// The unlocked list is searched first, so a car present in both counts as unlocked. Both outputs
// are written even on failure: an unknown id gives a null vehicle, isLocked true and a false
// result.
bool GarageManager::GetCar(GameEnums::eVehicleID vehicleID, std::shared_ptr<VehicleDefinition>& vehicle,
                           bool& isLocked) const {
    auto find = [&](const Cars& cars) {
        const auto found = std::find_if(cars.begin(), cars.end(),
                                        [&](const auto& car) { return car && car->VehicleID() == vehicleID; });
        return found != cars.end() ? *found : nullptr;
    };
    if ((vehicle = find(m_UnlockedCars))) {
        isLocked = false;
        return true;
    }
    vehicle = find(m_LockedCars);
    isLocked = true;
    return vehicle != nullptr;
}

// Searches in registration order and is not limited to the current window, so a floor outside it
// can supply the handler too.
GarageVehicleTouchHandler* GarageManager::GetVehicleHandler(GameEnums::eVehicleID vehicleID) const {
    for (const auto& floor : m_CarPlacementFloors)
        if (const GarageFloorCarPlacement* placement = floor.get())
            if (GarageVehicleTouchHandler* handler = placement->GetVehicleHandler(vehicleID)) return handler;
    return nullptr;
}

void GarageManager::RegisterGarageFloor(GarageFloorCarPlacement* floor) {
    if (floor == nullptr) return;
    if (std::find(m_CarPlacementFloors.begin(), m_CarPlacementFloors.end(), floor) == m_CarPlacementFloors.end())
        m_CarPlacementFloors.emplace_back(floor);
}

// Also drops references whose floor no longer exists, so the list does not gather dead entries.
void GarageManager::UnregisterGarageFloor(GarageFloorCarPlacement* floor) {
    std::erase_if(m_CarPlacementFloors, [&](const auto& ref) { return ref.get() == floor || !ref; });
}

bool GarageManager::IsFloorCurrent(const GarageFloorCarPlacement* floor) const {
    return std::any_of(m_CurrentFloors.begin(), m_CurrentFloors.end(),
                       [&](const auto& ref) { return ref.get() == floor; });
}

// m_NumCarsLoaded follows loads and unloads throughout, while m_TotalCarsToLoad matters just for
// the first window. With 3 cars it goes 2, 1, 0 and the third call raises the event; the early
// return keeps later windows out of that count.
void GarageManager::OnCarLoaded() {
    ++m_NumCarsLoaded;
    if (m_InitialCarsLoaded) return;
    --m_TotalCarsToLoad;
    if (m_TotalCarsToLoad <= 0) RaiseInitialCarsLoaded();
}

// The count starts at zero, so a call made before the initial window has been counted raises the
// event at once.
void GarageManager::CheckIfInitialCarsLoaded() {
    if (m_TotalCarsToLoad <= 0) RaiseInitialCarsLoaded();
}

void GarageManager::VehiclePressed(const std::shared_ptr<VehicleDefinition>& vehicle) {
    if (Flow::FlowManager::IsInstanceNull()) return;
    Flow::ParameterDictionary parameters;
    parameters[std::string(SELECTED_VEHICLE_PARAMETER)] = vehicle;
    Flow::FlowManager::Instance()->TriggerAction(SHOWROOM_ACTION, parameters);
}

void GarageManager::OnNotify(Patterns::Observer::ISubject* aSubject, const std::any& aArgs) {
    GarageScrollItemController* scroller = m_GarageScrollItemController.get();
    if (scroller == nullptr || aSubject != static_cast<Patterns::Observer::ISubject*>(scroller)) return;
    // The pointer form of any_cast gives null for a payload of another type instead of throwing.
    const auto* state = std::any_cast<ScrollItemNotifyState>(&aArgs);
    if (state == nullptr) return;
    switch (*state) {
        case ScrollItemNotifyState::ItemSelected: {
            // The window is centred on the entry before the selected one, wrapping at the start:
            // with 12 entries, selection 0 loads around 11. An empty list gives -1, which
            // LoadFloorsAroundIndex rejects.
            int index = scroller->CurrentDataItemIndex - 1;
            if (index < 0) index = scroller->EntryCount() - 1;
            LoadFloorsAroundIndex(index, false);
            break;
        }
        case ScrollItemNotifyState::ItemSnapped:
            m_OnScrollItemSnapped.Invoke();
            break;
        case ScrollItemNotifyState::ScrollFinished:
            m_OnScrollStopped.Invoke();
            break;
        default:
            break;
    }
}

void GarageManager::DescribeFields(Engine::FieldTable<GarageManager>& f) {
    f.Field("m_GarageScrollItemController", &GarageManager::m_GarageScrollItemController);
    f.Field("m_CarHolder", &GarageManager::m_CarHolder);
}

}  // namespace Tamsel::Racing
