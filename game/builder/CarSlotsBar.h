// A row of car slots that mirrors the cars on the builder's track: each
// registered car fills the first empty slot with its racing icon, each
// unregistered car empties its slot, and touching a filled slot (a tap, or a
// finger sliding over it) takes that car off the track with its explosion.
// Cars beyond the slots are listed but shown nowhere. The builder's interface
// manager initialises and cleans it up; the car tray shows it.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "game/framework/enums/GameEnums.h"

namespace Engine {
class BoxCollider;
}
namespace Tamsel::Input {
class TouchableComponent;
}
namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class VehicleRegisteredGameEvent;
class VehicleUnregisteredGameEvent;

class CarSlot : public Engine::Behaviour {
public:
    /// Shows the car's racing icon; NONE empties the slot.
    void SetVehicle(GameEnums::eVehicleID vehicleID);
    Engine::BoxCollider* BoxCollider() const { return m_BoxCollider.get(); }

    Engine::Ref<Sprites::TamselSprite> m_CarSprite;
    Engine::Ref<Engine::BoxCollider> m_BoxCollider;
    GameEnums::eVehicleID CurrentVehicleID = GameEnums::eVehicleID::NONE;

    static void DescribeFields(Engine::FieldTable<CarSlot>& fields);
};

class CarSlotsBar : public Engine::Behaviour, public Input::ITouchable {
public:
    CarSlotsBar();
    ~CarSlotsBar() override;

    /// Empties every slot, follows the cars' registrations and registers its
    /// touch component once (swallowing, several fingers, priority High).
    void Initialize();
    void CleanUp();
    /// A bar destroyed without its clean-up (a scene torn down) hears no more cars.
    void OnDestroy() override { CleanUp(); }
    void AddVehicle(GameEnums::eVehicleID vehicleID);
    void RemoveVehicle(GameEnums::eVehicleID vehicleID);
    const std::vector<GameEnums::eVehicleID>& CurrentVehicleIDs() const { return m_CurrentVehicleIDs; }

    /// Claims every touch and takes off the car of the slot under it.
    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Input::TouchEvent& /*touchEvent*/) override {}
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;

    std::vector<Engine::Ref<CarSlot>> m_CarSlots;  // in display order

    static void DescribeFields(Engine::FieldTable<CarSlotsBar>& fields);

private:
    void TakeOffCarUnder(const Input::TouchEvent& touchEvent);
    void OnVehicleRegistered(VehicleRegisteredGameEvent& gameEvent);
    void OnVehicleUnregistered(VehicleUnregisteredGameEvent& gameEvent);

    std::unique_ptr<Input::TouchableComponent> m_TouchComponent;
    std::vector<GameEnums::eVehicleID> m_CurrentVehicleIDs;  // in registration order
};

}  // namespace Tamsel::Racing
