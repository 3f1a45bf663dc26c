/*
 * Keeps a row of slots in step with the cars that register and unregister, and turns touches into
 * removals. Events come in through the game event dispatcher, pass through AddVehicle or
 * RemoveVehicle and end in CarSlot::SetVehicle, which stores the id and switches the icon. A touch
 * runs the other way: the slot is emptied first, then the vehicle manager is asked to destroy the
 * car, and the unregistration that follows has only the id list left to tidy. Initialize and
 * CleanUp are a pair, the second undoing the subscriptions and the touch registration of the
 * first.
 */
#include "game/builder/CarSlotsBar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleRegisteredGameEvent.h"
#include "game/framework/events/VehicleUnregisteredGameEvent.h"
#include "game/framework/services/RacingServices.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

using eVehicleID = GameEnums::eVehicleID;
using Utilities::GameEventDispatcher;

// The id is stored before the sprite is looked at, so a slot without a sprite still counts as
// taken or free for AddVehicle and RemoveVehicle. A car without a definition occupies its slot in
// the same way.
void CarSlot::SetVehicle(eVehicleID vehicleID) {
    CurrentVehicleID = vehicleID;
    Sprites::TamselSprite* sprite = m_CarSprite.get();
    if (sprite == nullptr) return;
    sprite->gameObject()->SetActive(vehicleID != eVehicleID::NONE);
    if (vehicleID == eVehicleID::NONE) return;
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    const std::shared_ptr<VehicleDefinition> definition =
        progression != nullptr ? progression->GetVehicleDefinition(vehicleID) : nullptr;
    sprite->SetCurrentSprite(definition != nullptr ? definition->RacingUIIconSpriteName() : std::string());
}

void CarSlot::DescribeFields(Engine::FieldTable<CarSlot>& fields) {
    fields.Field("m_CarSprite", &CarSlot::m_CarSprite);
    fields.Field("m_BoxCollider", &CarSlot::m_BoxCollider);
}

CarSlotsBar::CarSlotsBar() = default;
CarSlotsBar::~CarSlotsBar() = default;

void CarSlotsBar::Initialize() {
    for (const Engine::Ref<CarSlot>& slot : m_CarSlots)
        if (CarSlot* s = slot.get()) s->SetVehicle(eVehicleID::NONE);
    // Removing before adding keeps a single subscription when Initialize runs a second time. With
    // two, one registered car would fill two slots.
    GameEventDispatcher::RemoveEventHandler<VehicleRegisteredGameEvent>({this, &CarSlotsBar::OnVehicleRegistered});
    GameEventDispatcher::AddEventHandler<VehicleRegisteredGameEvent>({this, &CarSlotsBar::OnVehicleRegistered});
    GameEventDispatcher::RemoveEventHandler<VehicleUnregisteredGameEvent>({this, &CarSlotsBar::OnVehicleUnregistered});
    GameEventDispatcher::AddEventHandler<VehicleUnregisteredGameEvent>({this, &CarSlotsBar::OnVehicleUnregistered});
    if (!m_TouchComponent) {
        m_TouchComponent = std::make_unique<Input::TouchableComponent>(this, true);
        m_TouchComponent->GetTouchHandler().HandleMultipleTouch = true;
        m_TouchComponent->GetTouchHandler().SetPriority(Input::TouchPriority::High);
        m_TouchComponent->RegisterTouchComponent();
    }
}

void CarSlotsBar::CleanUp() {
    m_CurrentVehicleIDs.clear();
    GameEventDispatcher::RemoveEventHandler<VehicleRegisteredGameEvent>({this, &CarSlotsBar::OnVehicleRegistered});
    GameEventDispatcher::RemoveEventHandler<VehicleUnregisteredGameEvent>({this, &CarSlotsBar::OnVehicleUnregistered});
    if (m_TouchComponent) {
        // Unregistered while the component still exists; the reset below destroys it.
        m_TouchComponent->UnregisterTouchComponent();
        m_TouchComponent.reset();
    }
}

void CarSlotsBar::AddVehicle(eVehicleID vehicleID) {
    m_CurrentVehicleIDs.push_back(vehicleID);
    for (const Engine::Ref<CarSlot>& slot : m_CarSlots)
        if (CarSlot* s = slot.get(); s != nullptr && s->CurrentVehicleID == eVehicleID::NONE) {
            s->SetVehicle(vehicleID);
            return;
        }
}

// Takes out one list entry and empties one slot, the mirror of a single AddVehicle. Cars that
// found no slot earlier are not moved into the freed one: it stays empty until the next
// AddVehicle.
void CarSlotsBar::RemoveVehicle(eVehicleID vehicleID) {
    if (auto listed = std::find(m_CurrentVehicleIDs.begin(), m_CurrentVehicleIDs.end(), vehicleID);
        listed != m_CurrentVehicleIDs.end())
        m_CurrentVehicleIDs.erase(listed);
    for (const Engine::Ref<CarSlot>& slot : m_CarSlots)
        if (CarSlot* s = slot.get(); s != nullptr && s->CurrentVehicleID == vehicleID) {
            s->SetVehicle(eVehicleID::NONE);
            return;
        }
}

void CarSlotsBar::OnVehicleRegistered(VehicleRegisteredGameEvent& gameEvent) {
    if (const VehicleComponent* vehicle = gameEvent.m_VehicleComponent) AddVehicle(vehicle->VehicleID());
}

void CarSlotsBar::OnVehicleUnregistered(VehicleUnregisteredGameEvent& gameEvent) {
    if (const VehicleComponent* vehicle = gameEvent.m_VehicleComponent) RemoveVehicle(vehicle->VehicleID());
}

bool CarSlotsBar::OnTouchBegan(const Input::TouchEvent& touchEvent) {
    TakeOffCarUnder(touchEvent);
    return true;
}

void CarSlotsBar::OnTouchMoved(const Input::TouchEvent& touchEvent) { TakeOffCarUnder(touchEvent); }

void CarSlotsBar::TakeOffCarUnder(const Input::TouchEvent& touchEvent) {
    if (::Tamsel::Cameras::CameraManager::IsInstanceNull()) return;
    const Engine::Camera* gui = ::Tamsel::Cameras::CameraManager::Instance()->GUICamera();
    if (gui == nullptr) return;
    // The touch is in screen pixels while the slots' boxes are in world space, so it goes through
    // the camera that draws the interface.
    Engine::Vector3 point =
        gui->ScreenToWorldPoint(Engine::Vector3(touchEvent.Position.x, touchEvent.Position.y, 0.0f));
    // Contains tests all three axes. Putting the point on the bar's own depth leaves x and y to
    // decide, provided each slot's box spans that depth.
    point.z = transform()->position().z;
    for (const Engine::Ref<CarSlot>& slot : m_CarSlots) {
        CarSlot* s = slot.get();
        const Engine::BoxCollider* area = s != nullptr ? s->BoxCollider() : nullptr;
        if (area == nullptr || !area->bounds().Contains(point)) continue;
        // An empty slot under the finger does nothing but still ends the search. As a moving
        // finger calls this again and again, the emptied slot also keeps one car from being
        // destroyed twice.
        if (s->CurrentVehicleID != eVehicleID::NONE) {
            const eVehicleID car = s->CurrentVehicleID;
            s->SetVehicle(eVehicleID::NONE);  // at once: the car's unregistration then finds no slot
            if (auto* vehicles = RacingServices::Get<VehicleManager>()) vehicles->DestroyVehicle(car, true);
        }
        return;
    }
}

void CarSlotsBar::DescribeFields(Engine::FieldTable<CarSlotsBar>& fields) {
    fields.Field("m_CarSlots", &CarSlotsBar::m_CarSlots);
}

}  // namespace Tamsel::Racing
