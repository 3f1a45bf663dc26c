// One floor of the garage: its row of car slots, its name label (one per
// slot on a monster-truck floor) and the silhouette look of its locked
// cars. A family floor walks the defined ids of one block of 100; the
// Lumadash floor takes a list of cars; a monster-truck floor takes trucks
// off the front of a shared list.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "game/framework/enums/GameEnums.h"

namespace Engine {
class GameObject;
}
namespace Tamsel::UI::Components::Text {
class BoundedText;
}

namespace Tamsel::Racing {

class GarageManager;
class GarageVehicleTouchHandler;
class VehicleDefinition;

class GarageFloorCarPlacement : public Engine::Behaviour {
public:
    using Cars = std::vector<std::shared_ptr<VehicleDefinition>>;
    static constexpr std::string_view MONSTER_TRUCKS_FLOOR_TILE_LOCALIZATION_KEY = "MONSTER_TRUCKS";
    /// The silhouette shader the garage's floors name.
    static constexpr std::string_view COLOURIZE_SHADER = "Rallux/Colourize";

    std::vector<Engine::Ref<GarageVehicleTouchHandler>> m_CarPlacementAnchors;        // the slots, in order
    std::vector<Engine::Ref<UI::Components::Text::BoundedText>> m_MonsterTruckNames;  // one per truck slot
    Engine::Ref<UI::Components::Text::BoundedText> m_MainCarName;                     // the floor's name
    Engine::Color m_LockedTextColour{0, 0, 0, 1};                    // name of a floor with no unlocked car
    std::vector<Engine::Ref<Engine::GameObject>> m_UnlockedVisuals;  // shown on truck floors
    std::string m_ColourizeShader;                                   // silhouettes, by name
    Engine::Color m_ColourizeColour{0, 0, 0, 1};                     // the silhouettes' colour

    /// A family floor: the cars of the block of `mainCarID` (NONE: a filler).
    void Initialize(GarageManager* garageManager, GameEnums::eVehicleID mainCarID);
    /// A floor of these cars, in order (the Lumadash floor).
    void Initialize(GarageManager* garageManager, const Cars& customDefinitions);
    /// Takes trucks off the front of the list, one per slot.
    void InitializeMonsterTrucks(GarageManager* garageManager, Cars& unlockedMonsterTrucks);
    /// Loads every slot holding a car, when one does.
    void LoadFloor(bool isVisibleFloor);
    void CleanUp();
    bool HasVehicle(GameEnums::eVehicleID vehicle) const;
    /// The first slot with that car, or null.
    GarageVehicleTouchHandler* GetVehicleHandler(GameEnums::eVehicleID vehicleID) const;
    bool IsFloorCurrentlyDisplayed() const;
    int AnchorsWithVehicles() const { return m_AnchorsWithVehicles; }
    UI::Components::Text::BoundedText* MainCarName() const { return m_MainCarName.get(); }
    bool FloorLoaded() const { return m_FloorLoaded; }

    static void DescribeFields(Engine::FieldTable<GarageFloorCarPlacement>& f);

private:
    void Register(GarageManager* garageManager);
    void SetupSlot(std::size_t slot, std::shared_ptr<VehicleDefinition> car, bool silhouette);
    void ShowName(std::string_view text, bool anyUnlocked);

    Engine::Ref<GarageManager> m_GarageManager;
    int m_AnchorsWithVehicles = 0;  // slots that received a car
    bool m_FloorLoaded = false;     // a car of the floor was loaded
};

}  // namespace Tamsel::Racing
