// The garage's floors and cars: it keeps the unlocked and locked car lists,
// every registered floor, and the loaded window of floors around the
// selection. Floors of the window borrow their cars' visuals from the car
// holder; only the first VISIBLE_FLOORS floors of the window show them. It
// observes the scroller: a selection change reloads the window, and snaps
// and scroll ends are raised as its own events. The first window load
// raises OnInitialCarsLoaded once its cars are all placed.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/patterns/observer/ISubject.h"
#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class GarageCarHolder;
class GarageFloorCarPlacement;
class GarageScrollItemController;
class GarageVehicleTouchHandler;
class VehicleDefinition;

class GarageManager : public Engine::Behaviour, public Patterns::Observer::IObserver {
public:
    using Cars = std::vector<std::shared_ptr<VehicleDefinition>>;

    static constexpr int VISIBLE_FLOORS = 4;
    static constexpr std::string_view SHOWROOM_ACTION = "GO_TO_CAR_SHOWROOM";
    static constexpr std::string_view SELECTED_VEHICLE_PARAMETER = "SelectedVehicleDefinition";

    Engine::Ref<GarageScrollItemController> m_GarageScrollItemController;
    Engine::Ref<GarageCarHolder> m_CarHolder;

    /// Takes the car lists, observes the scroller and initialises it (which builds the floors).
    void Initialize();
    /// Empties the window and both car lists; stops observing.
    void CleanUp();
    /// Loads the window of floors around `middleIndex`: middle, +1, -1, +2, -2, ...
    void LoadFloorsAroundIndex(int middleIndex, bool initialization);
    void TriggerInitialLoad(int floorIndex) { LoadFloorsAroundIndex(floorIndex, true); }
    /// Found in the unlocked list (not locked) or the locked list; `isLocked` is true unless unlocked.
    bool GetCar(GameEnums::eVehicleID vehicleID, std::shared_ptr<VehicleDefinition>& vehicle, bool& isLocked) const;
    /// The first slot of any registered floor holding that car, or null.
    GarageVehicleTouchHandler* GetVehicleHandler(GameEnums::eVehicleID vehicleID) const;
    void RegisterGarageFloor(GarageFloorCarPlacement* floor);
    void UnregisterGarageFloor(GarageFloorCarPlacement* floor);
    bool IsFloorCurrent(const GarageFloorCarPlacement* floor) const;
    void OnCarLoaded();
    void OnCarUnloaded() { --m_NumCarsLoaded; }
    void CheckIfInitialCarsLoaded();
    /// Opens the showroom on the car.
    void VehiclePressed(const std::shared_ptr<VehicleDefinition>& vehicle);
    GarageCarHolder* CarHolder() const { return m_CarHolder.get(); }

    Tamsel::Event<>& OnScrollItemSnapped() { return m_OnScrollItemSnapped; }
    Tamsel::Event<>& OnScrollStopped() { return m_OnScrollStopped; }
    Tamsel::Event<>& OnInitialCarsLoaded() { return m_OnInitialCarsLoaded; }

    void OnNotify(Patterns::Observer::ISubject* aSubject, const std::any& aArgs) override;

    const std::vector<Engine::Ref<GarageFloorCarPlacement>>& CurrentFloors() const { return m_CurrentFloors; }
    const std::vector<Engine::Ref<GarageFloorCarPlacement>>& CarPlacementFloors() const { return m_CarPlacementFloors; }
    bool InitialCarsLoaded() const { return m_InitialCarsLoaded; }
    int NumCarsLoaded() const { return m_NumCarsLoaded; }

    void OnDestroy() override { CleanUp(); }

    static void DescribeFields(Engine::FieldTable<GarageManager>& f);

private:
    void RaiseInitialCarsLoaded();

    Tamsel::Event<> m_OnScrollItemSnapped;
    Tamsel::Event<> m_OnScrollStopped;
    Tamsel::Event<> m_OnInitialCarsLoaded;
    std::vector<Engine::Ref<GarageFloorCarPlacement>> m_CarPlacementFloors;  // every registered floor
    std::vector<Engine::Ref<GarageFloorCarPlacement>> m_CurrentFloors;       // the loaded window, in load order
    Cars m_UnlockedCars;                                                     // by unlock date
    Cars m_LockedCars;
    bool m_InitialCarsLoaded = false;  // the first window is placed
    int m_TotalCarsToLoad = 0;         // cars of the first window still to place
    int m_NumCarsLoaded = 0;
    bool m_Observing = false;
};

}  // namespace Tamsel::Racing
