#include "game/vehicles/VehicleContext.h"

#include "game/framework/events/GameEventDispatcher.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleGameEvents.h"

namespace Tamsel::Racing {

bool IsPhysicsSimulation(std::string_view stateID) {
    return stateID == "PHYSICS_SIMULATION" || stateID == "AIR_BOOST" || stateID == "KNOCK_OUT";
}

void VehicleContext::Initialize(VehicleComponent* vehicleComponent) { m_VehicleComponent = vehicleComponent; }

void VehicleContext::CleanUp() {
    m_VehicleComponent = nullptr;
    m_RequestedStates.clear();
    m_CurrentState.reset();
    m_DefaultVehicleState = eVehicleStateID::NORMAL_RACING;
    m_StateExtensions = 0;
    m_DragEndedNotices = 0;
}

void VehicleContext::SetState(eVehicleStateID state) {
    m_RequestedStates.push_back(state);
    m_CurrentState = state;
    VehicleComponent* car = m_VehicleComponent.get();
    if (car == nullptr) return;
    VehicleContextChangeStateEvent changed;
    changed.m_VehicleComponent = car;
    changed.m_NewStateID = Engine::EnumToString(state);
    Utilities::GameEventDispatcher::DispatchEvent(changed);
}

bool VehicleContext::IsInUse() const { return m_VehicleComponent.get() != nullptr; }

VehicleComponent* VehicleContext::Vehicle() const { return m_VehicleComponent.get(); }

bool VehicleContext::InAirState() const {
    return m_CurrentState == eVehicleStateID::AIRBORN || m_CurrentState == eVehicleStateID::KNOCK_OUT ||
           m_CurrentState == eVehicleStateID::AIR_BOOST;
}

}  // namespace Tamsel::Racing
