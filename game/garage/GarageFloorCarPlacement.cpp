/*
 * Fills one garage floor with cars and answers which slot holds which car. One of the three setup
 * methods comes first: it registers the floor with the manager, hands cars to the touch handlers
 * through SetupSlot and counts them in m_AnchorsWithVehicles. LoadFloor relies on that count and
 * does nothing while it is zero. CleanUp takes the floor off the manager again and clears the
 * handlers.
 */
#include "game/garage/GarageFloorCarPlacement.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/text/VehiclesUtility.h"
#include "game/garage/GarageManager.h"
#include "game/garage/GarageVehicleTouchHandler.h"

namespace Tamsel::Racing {

using eVehicleID = GameEnums::eVehicleID;

namespace {

/// The model's localised name (empty when it has none); `skin` gets the skin's.
std::string BaseName(eVehicleID id, std::string& skin) {
    return VehiclesUtility::GetLocalizedVehicleName(static_cast<int>(id), skin).value_or(std::string());
}

void SetLabelActive(UI::Components::Text::BoundedText* label, bool active) {
    if (label != nullptr) label->gameObject()->SetActive(active);
}

}  // namespace

// Has to run before SetupSlot, which passes the stored manager on to the touch handlers.
void GarageFloorCarPlacement::Register(GarageManager* garageManager) {
    m_GarageManager = garageManager;
    if (garageManager != nullptr) garageManager->RegisterGarageFloor(this);
}

// An index past the row or an unset anchor is skipped without a message. The shader name is passed
// on only for a silhouette, the colour in both cases.
void GarageFloorCarPlacement::SetupSlot(std::size_t slot, std::shared_ptr<VehicleDefinition> car, bool silhouette) {
    GarageVehicleTouchHandler* handler =
        slot < m_CarPlacementAnchors.size() ? m_CarPlacementAnchors[slot].get() : nullptr;
    if (handler == nullptr) return;
    handler->SetupCar(m_GarageManager.get(), std::move(car), silhouette ? m_ColourizeShader : std::string(),
                      m_ColourizeColour);
}

void GarageFloorCarPlacement::ShowName(std::string_view text, bool anyUnlocked) {
    UI::Components::Text::BoundedText* label = m_MainCarName.get();
    if (label == nullptr) return;
    SetLabelActive(label, true);
    label->UpdateText(std::string(text));
    // The colour is touched only when no car is unlocked; otherwise the label keeps the one it
    // has.
    if (!anyUnlocked) label->SetTextColor(m_LockedTextColour);
}

void GarageFloorCarPlacement::Initialize(GarageManager* garageManager, eVehicleID mainCarID) {
    Register(garageManager);
    // A filler floor is still registered with the manager, but its slots stay empty, so LoadFloor
    // returns at once for it.
    if (mainCarID == eVehicleID::NONE) {
        SetLabelActive(m_MainCarName.get(), false);
        return;
    }
    std::string skin;
    const std::string name = BaseName(mainCarID, skin);
    if (UI::Components::Text::BoundedText* label = m_MainCarName.get()) label->UpdateText(name);
    const int base = static_cast<int>(mainCarID);
    bool anyUnlocked = false;
    bool holdsMain = false;
    int offset = 0;
    // k counts slots and offset walks the ids of the block. Both advance even when GetCar finds
    // nothing, so a missing car leaves its slot empty and the later cars keep their places. If
    // 300, 301 and 350 were the defined ids of a block, they would map to slots 0, 1 and 2, and
    // 350 would stay in slot 2 without 301.
    for (std::size_t k = 0; offset <= 99 && k < m_CarPlacementAnchors.size(); ++k) {
        std::shared_ptr<VehicleDefinition> car;
        bool locked = true;
        if (garageManager != nullptr && garageManager->GetCar(static_cast<eVehicleID>(base + offset), car, locked)) {
            ++m_AnchorsWithVehicles;
            anyUnlocked = anyUnlocked || !locked;
            holdsMain = holdsMain || offset == 0;
            SetupSlot(k, std::move(car), locked);
        }
        // Jumps over undefined ids to the next defined one. When none is left, offset reaches 100,
        // which also ends the outer loop.
        do ++offset;
        while (offset <= 99 && !Engine::EnumIsDefined(static_cast<eVehicleID>(base + offset)));
    }
    if (!anyUnlocked)
        if (UI::Components::Text::BoundedText* label = m_MainCarName.get()) label->SetTextColor(m_LockedTextColour);
    // The label carries the main car's name, so it is hidden when the car at offset 0 was not
    // found, even if other cars of the block fill slots.
    if (!holdsMain) SetLabelActive(m_MainCarName.get(), false);
}

void GarageFloorCarPlacement::Initialize(GarageManager* garageManager, const Cars& customDefinitions) {
    Register(garageManager);
    // A wrong number of cars is only logged. Setup goes on with the smaller count: 5 cars for 4
    // slots fill 4 and drop the last.
    if (customDefinitions.empty() || customDefinitions.size() > m_CarPlacementAnchors.size())
        Debugging::Detamsel::LogErrorFormat("Garage", "[GarageFloorCarPlacement] {0} cars for a floor of {1} slots.",
                                            customDefinitions.size(), m_CarPlacementAnchors.size());
    bool anyUnlocked = false;
    const std::size_t count = std::min(customDefinitions.size(), m_CarPlacementAnchors.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<VehicleDefinition>& car = customDefinitions[i];
        // A null entry keeps its slot empty and does not shift the cars after it.
        if (!car) continue;
        ++m_AnchorsWithVehicles;
        anyUnlocked = anyUnlocked || car->Unlocked();
        SetupSlot(i, car, !car->Unlocked());
    }
    // Also guards the front() calls below against an empty list.
    if (count == 0) return;
    std::string skin;
    // Only the skin text is wanted here: the floor is named after the first car's skin, and the
    // returned model name is dropped.
    if (customDefinitions.front()) BaseName(customDefinitions.front()->VehicleID(), skin);
    ShowName(skin, anyUnlocked);
}

// The list is shared between floors and shrinks with each truck taken, so the order of the calls
// decides who stands where. Five trucks over floors of two slots are dealt 2, 2 and 1.
void GarageFloorCarPlacement::InitializeMonsterTrucks(GarageManager* garageManager, Cars& unlockedMonsterTrucks) {
    Register(garageManager);
    for (std::size_t k = 0; k < m_CarPlacementAnchors.size() && !unlockedMonsterTrucks.empty(); ++k) {
        std::shared_ptr<VehicleDefinition> truck = unlockedMonsterTrucks.front();
        unlockedMonsterTrucks.erase(unlockedMonsterTrucks.begin());
        ++m_AnchorsWithVehicles;
        std::string skin;
        // The name has to be fetched before the next statement moves the truck away. A null truck
        // still uses up a slot and gets an empty name.
        const std::string name = truck ? BaseName(truck->VehicleID(), skin) : std::string();
        SetupSlot(k, std::move(truck), false);
        if (k < m_MonsterTruckNames.size())
            if (UI::Components::Text::BoundedText* label = m_MonsterTruckNames[k].get()) {
                SetLabelActive(label, true);
                label->UpdateText(name);
            }
    }
    // These are switched on even when the list was already empty and no slot was filled.
    for (const auto& visual : m_UnlockedVisuals)
        if (Engine::GameObject* go = visual.get()) go->SetActive(true);
}

// Calling this again is not blocked by m_FloorLoaded; each call passes its isVisibleFloor on to
// the handlers that hold a car.
void GarageFloorCarPlacement::LoadFloor(bool isVisibleFloor) {
    if (m_AnchorsWithVehicles <= 0) return;
    m_FloorLoaded = true;
    for (const auto& slot : m_CarPlacementAnchors)
        if (GarageVehicleTouchHandler* handler = slot.get(); handler != nullptr && handler->Vehicle())
            handler->LoadCar(isVisibleFloor);
}

void GarageFloorCarPlacement::CleanUp() {
    if (GarageManager* manager = m_GarageManager.get()) manager->UnregisterGarageFloor(this);
    for (const auto& slot : m_CarPlacementAnchors)
        if (GarageVehicleTouchHandler* handler = slot.get()) handler->CleanUp();
    // Dropped last, since unregistering needs it. From here on IsFloorCurrentlyDisplayed answers
    // false.
    m_GarageManager.reset();
}

bool GarageFloorCarPlacement::HasVehicle(eVehicleID vehicle) const { return GetVehicleHandler(vehicle) != nullptr; }

// Slots are searched in order, so with the same car in two slots the earlier one is returned.
GarageVehicleTouchHandler* GarageFloorCarPlacement::GetVehicleHandler(eVehicleID vehicleID) const {
    for (const auto& slot : m_CarPlacementAnchors)
        if (GarageVehicleTouchHandler* handler = slot.get();
            handler != nullptr && handler->Vehicle() && handler->VehicleID() == vehicleID)
            return handler;
    return nullptr;
}

bool GarageFloorCarPlacement::IsFloorCurrentlyDisplayed() const {
    const GarageManager* manager = m_GarageManager.get();
    return manager != nullptr && manager->IsFloorCurrent(this);
}

void GarageFloorCarPlacement::DescribeFields(Engine::FieldTable<GarageFloorCarPlacement>& f) {
    f.Field("m_CarPlacementAnchors", &GarageFloorCarPlacement::m_CarPlacementAnchors);
    f.Field("m_MonsterTruckNames", &GarageFloorCarPlacement::m_MonsterTruckNames);
    f.Field("m_MainCarName", &GarageFloorCarPlacement::m_MainCarName);
    f.Field("m_LockedTextColour", &GarageFloorCarPlacement::m_LockedTextColour);
    f.Field("m_UnlockedVisuals", &GarageFloorCarPlacement::m_UnlockedVisuals);
    f.Field("m_ColourizeShader", &GarageFloorCarPlacement::m_ColourizeShader);
    f.Field("m_ColourizeColour", &GarageFloorCarPlacement::m_ColourizeColour);
}

}  // namespace Tamsel::Racing
