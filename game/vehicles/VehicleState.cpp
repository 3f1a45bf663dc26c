/*
 * Drives the life of a car state: starting adds modifiers, then sets up the simulation, then
 * announces the state; each update feeds the animations and runs the modifier timeout. When the
 * timeout finishes it calls EndState, which removes the modifiers before the base class ends the
 * state. Initialize connects that callback and CleanUp disconnects it, so a cleaned-up state needs
 * Initialize again before its timeout can end it.
 */
#include "game/vehicles/VehicleState.h"

#include <algorithm>

#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleContextChangeStateEvent.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleSimulationController.h"

namespace Tamsel::Racing {

VehicleState::VehicleState(eVehicleStateID id) : m_VehicleStateID(id) { SetStateID(Engine::EnumName(id)); }

VehicleState::~VehicleState() { m_ModifierTimeout.OnDone = nullptr; }

bool VehicleState::CanBeInterruptedBy(std::string_view id) const {
    // Ids are compared as exact text, case included.
    return m_CanBeInterruptedBy.empty() ||
           std::find(m_CanBeInterruptedBy.begin(), m_CanBeInterruptedBy.end(), id) != m_CanBeInterruptedBy.end();
}

VehicleContext* VehicleState::CurrentVehicleContext() const { return dynamic_cast<VehicleContext*>(Context()); }

void VehicleState::Initialize(MachineContext* context) {
    MachineState::Initialize(context);
    // The constructor named the state after its default id; the car's data may have set another
    // one since.
    SetStateID(Engine::EnumName(m_VehicleStateID));
    m_ModifierTimeout.SetIsHandlingPauseManager(true);
    m_ModifierTimeout.OnDone = [this] { EndState(); };
}

void VehicleState::StartState() {
    MachineState::StartState();
    AddModifiers();
    // Follows AddModifiers because a boost reads its acceleration from the stats here, and that
    // must include the new modifier.
    UpdateSimulationController();
    SendStateChangedEvent();
}

void VehicleState::UpdateState(float deltaTime) {
    MachineState::UpdateState(deltaTime);
    if (const VehicleContext* context = CurrentVehicleContext()) {
        const VehicleSimulationController* simulation = context->GetVehicleSimulationController();
        if (VehicleAnimationController* animations = context->GetVehicleAnimationController())
            animations->UpdateAnimations(
                simulation != nullptr ? simulation->GetVehicleSimulationData().m_CurrentVelocity : 0.0f, deltaTime);
    }
    // Tested once before the tick, so the hook also runs on the tick that finishes the timer.
    if (m_ModifierTimeout.IsStarted()) {
        m_ModifierTimeout.UpdateTimer(deltaTime);
        OnModifierTimeoutUpdated(deltaTime);
    }
}

void VehicleState::CancelState() {
    // Goes first, as in EndState, so that this state's modifiers are dealt with before the base
    // class moves on.
    RemoveModifiers();
    MachineState::CancelState();
}

void VehicleState::EndState() {
    RemoveModifiers();
    MachineState::EndState();
}

void VehicleState::CleanUp() {
    MachineState::CleanUp();
    m_ModifierTimeout.OnDone = nullptr;
}

void VehicleState::SetNextState(MachineState* /*next*/) {
    if (VehicleContext* context = CurrentVehicleContext()) context->SetState(GetNextVehicleStateId());
}

eVehicleStateID VehicleState::GetNextVehicleStateId() const {
    const VehicleContext* context = CurrentVehicleContext();
    return context != nullptr ? context->DefaultVehicleState() : eVehicleStateID::NORMAL_RACING;
}

// Overrides should call this too: a timeout left running would later end a state that has already
// been left.
void VehicleState::RemoveModifiers() { m_ModifierTimeout.Stop(); }

void VehicleState::SendStateChangedEvent() {
    if (!IsSendingEventStateChanged()) return;
    const VehicleContext* context = CurrentVehicleContext();
    // The event lives on the stack for this one dispatch, and its vehicle is null without a car's
    // context.
    VehicleContextChangeStateEvent changed(context != nullptr ? context->Vehicle() : nullptr, StateID(), true);
    Utilities::GameEventDispatcher::DispatchEvent(changed);
}

}  // namespace Tamsel::Racing
