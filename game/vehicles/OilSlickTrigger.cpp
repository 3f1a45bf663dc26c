/*
 * Runs one puddle through a reusable life. Initialize ties it to its controller and the vehicle
 * manager, ActivateEffect starts the timer and fixes the catch area, and each Update advances the
 * timer and then tests the cars by distance. When the timer is done, its callback hands the puddle
 * back to the controller; CleanUp cuts these ties.
 */
#include "game/vehicles/OilSlickTrigger.h"

#include <vector>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/vehicles/PickupProperties.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/VehicleOilSlickController.h"
#include "game/vehicles/VehicleStateSets.h"

namespace Tamsel::Racing {

namespace {

const PickupProperties& PropertiesOf(const VehicleOilSlickController* controller) {
    return controller != nullptr ? controller->Properties() : PickupProperties::Defaults();
}

}  // namespace

void OilSlickTrigger::DescribeFields(Engine::FieldTable<OilSlickTrigger>& fields) {
    fields.Field("m_StatsModifier", &OilSlickTrigger::m_StatsModifier);
    fields.Field("m_DebugVisual", &OilSlickTrigger::m_DebugVisual);
}

void OilSlickTrigger::Initialize(VehicleOilSlickController* oilSlickController) {
    m_OilSlickController = oilSlickController;
    m_LifetimeTimer.SetIsHandlingPauseManager(false);
    m_LifetimeTimer.OnDone = [this] {
        if (VehicleOilSlickController* controller = m_OilSlickController.get()) controller->ReturnOilSlickTrigger(this);
    };
    m_VehicleManager = RacingServices::Get<VehicleManager>();
}

void OilSlickTrigger::ActivateEffect() {
    const PickupProperties& properties = PropertiesOf(m_OilSlickController.get());
    const float size = properties.m_OilSlickData.m_PuddleSize;
    m_LifetimeTimer.Start(properties.m_OilSlickData.m_PuddleLife);
    if (Engine::Transform* visual = m_DebugVisual.get()) visual->setLocalScale({size, size, size});
    // The centre is read once, so the puddle must be in place before it is activated; moving it
    // later leaves the catch area behind. The default size 0.5 gives a radius of 0.25 and a stored
    // square of 0.0625.
    m_CurrentPosition = transform()->position();
    const float radius = size * 0.5f;
    m_CurrentPuddleSizeRadiusSquared = radius * radius;
}

void OilSlickTrigger::Update() { UpdateTrigger(Engine::Time::deltaTime()); }

void OilSlickTrigger::UpdateTrigger(float deltaTime) {
    m_LifetimeTimer.UpdateTimer(deltaTime);
    // Checked after the timer has advanced, so a puddle whose timer has just stopped catches no
    // car.
    if (!IsTriggerActive() || m_VehicleManager == nullptr) return;
    const VehicleComponent* owner = m_OilSlickController ? m_OilSlickController->GetVehicleComponent() : nullptr;
    // The cars as they were at the start: a reaction may change the register. The buffer is reused.
    m_VehicleSnapshot.assign(m_VehicleManager->Vehicles().begin(), m_VehicleManager->Vehicles().end());
    for (const Engine::Ref<VehicleComponent>& listed : m_VehicleSnapshot) {
        VehicleComponent* car = listed.get();
        if (car == nullptr || car == owner || !IsVehicleInState(car, COMPATIBLE_VEHICLE_STATES)) continue;
        // Both sides are squared, which spares a square root: against 0.0625 a car 0.2 away (0.04)
        // is caught and one 0.3 away (0.09) is not.
        if ((VehicleFollowerPosition(*car) - m_CurrentPosition).sqrMagnitude() > m_CurrentPuddleSizeRadiusSquared)
            continue;
        if (car->GetVehicleStatsHandler().IsInvulnerable()) {
            car->GetVehicleStatsHandler().UseInvulnerability();
            return;
        }
        // SPIN_OUT is not among COMPATIBLE_VEHICLE_STATES, so a car still in that state is passed
        // over in later frames.
        car->GetVehicleContext()->SetState(eVehicleStateID::SPIN_OUT);
        car->GetVehicleStatsHandler().AddModifier(m_StatsModifier, true);
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::OIL_SKID_SPIN_OUT, car);
    }
}

void OilSlickTrigger::CleanUp() {
    m_OilSlickController = nullptr;
    // The callback holds a raw this; clearing it before Stop means stopping here cannot hand the
    // puddle back to the controller.
    m_LifetimeTimer.OnDone = nullptr;
    m_LifetimeTimer.Stop();
    m_VehicleManager = nullptr;
}

}  // namespace Tamsel::Racing
