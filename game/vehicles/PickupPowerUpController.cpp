/*
 * Links a power-up controller to its car and to the event dispatcher, and supplies the tuning it
 * works with. Between Initialize and CleanUp the dispatcher calls HearStateChange, which forwards
 * to a virtual method, so a derived controller reacts without registering itself. Boost updates go
 * out through one event object kept for reuse. The field tables and fallback values of
 * PickupProperties are defined here too.
 */
#include "game/vehicles/PickupPowerUpController.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/vehicles/PickupProperties.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehiclePickupHandler.h"

namespace Tamsel::Racing {

void PickupProperties::OilSlick::DescribeFields(Engine::FieldTable<OilSlick>& fields) {
    fields.Field("m_PuddleSize", &OilSlick::m_PuddleSize);
    fields.Field("m_PuddleLife", &OilSlick::m_PuddleLife);
    fields.Field("m_SpillTime", &OilSlick::m_SpillTime);
}

void PickupProperties::Quake::DescribeFields(Engine::FieldTable<Quake>& fields) {
    fields.Field("m_ShockwaveDistance", &Quake::m_ShockwaveDistance);
    fields.Field("m_ShockwaveSpeed", &Quake::m_ShockwaveSpeed);
}

void PickupProperties::ShieldData::DescribeFields(Engine::FieldTable<ShieldData>& fields) {
    fields.Field("m_ShieldDuration", &ShieldData::m_ShieldDuration);
    fields.Field("m_DeactivateShieldDelay", &ShieldData::m_DeactivateShieldDelay);
}

void PickupProperties::DescribeFields(Engine::FieldTable<PickupProperties>& fields) {
    fields.Field("m_OilSlickData", &PickupProperties::m_OilSlickData);
    fields.Field("m_QuakeData", &PickupProperties::m_QuakeData);
    fields.Field("m_ShieldData", &PickupProperties::m_ShieldData);
}

// Built on the first call from the member initialisers and kept until the program ends, so callers
// may hold the reference.
const PickupProperties& PickupProperties::Defaults() {
    static const PickupProperties s_Defaults;
    return s_Defaults;
}

void PickupPowerUpController::Initialize(VehicleComponent* vehicleComponent) {
    m_VehicleComponent = vehicleComponent;
    Utilities::GameEventDispatcher::AddEventHandler<VehicleContextChangeStateEvent>(
        {this, &PickupPowerUpController::HearStateChange});
}

void PickupPowerUpController::CleanUp() {
    // Must name the same object and method as the registration in Initialize. Without the removal
    // the dispatcher would keep a pointer to this controller after its destruction.
    Utilities::GameEventDispatcher::RemoveEventHandler<VehicleContextChangeStateEvent>(
        {this, &PickupPowerUpController::HearStateChange});
    m_VehicleComponent = nullptr;
    if (m_BoostEvent) m_BoostEvent->CleanUp();
    m_BoostEvent.reset();
}

void PickupPowerUpController::SendBoostUpdateEvent(float updateValue, eVehiclePowerupPickupType pickUpType) {
    // Made on the first send and then reused, so every field below is written again each time; a
    // listener that keeps a reference sees the values of the next send. Without a car the event
    // still goes out, with a null car and context.
    if (!m_BoostEvent) m_BoostEvent = std::make_unique<BoostEvent>();
    VehicleComponent* car = m_VehicleComponent.get();
    m_BoostEvent->SetKey(BoostEvent::BOOST_UPDATE);
    m_BoostEvent->m_UpdateValue = updateValue;
    m_BoostEvent->m_VehicleComponent = car;
    m_BoostEvent->m_VehicleContext = car != nullptr ? car->GetVehicleContext() : nullptr;
    m_BoostEvent->m_PickupType = pickUpType;
    Utilities::GameEventDispatcher::DispatchEvent(*m_BoostEvent);
}

const PickupProperties& PickupPowerUpController::Properties() const {
    const VehicleComponent* car = m_VehicleComponent.get();
    // Looked up on every call, so a change of the handler's properties takes effect at once. A
    // missing car, a missing handler and a handler without properties all end at the defaults,
    // where the puddle size, for example, is 0.5.
    const VehiclePickupHandler* handler = car != nullptr ? car->PickupHandler() : nullptr;
    return handler != nullptr && handler->m_PickupProperties ? *handler->m_PickupProperties
                                                             : PickupProperties::Defaults();
}

}  // namespace Tamsel::Racing
