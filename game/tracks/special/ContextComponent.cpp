/*
 * Passes the grid object's life cycle on to a list of state machines, skipping empty references.
 * Initialize or InitializeForTray sets the machines up, the two update methods advance those that
 * do not use the engine's update, and StartContexts starts them, which it does only for machines
 * already initialised.
 */
#include "game/tracks/special/ContextComponent.h"

#include <any>
#include <string>

#include "engine/content/FieldCodecs.h"
#include "game/framework/states/MachineContext.h"

namespace Tamsel::Racing {

void ContextComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    for (const auto& context : m_Contexts)
        if (MachineContext* c = context.get()) c->Initialize();
}

void ContextComponent::InitializeForTray() {
    ParameterDictionary parameters;
    parameters.emplace(std::string(INITIALIZE_FOR_TRAY_PARAM), true);
    for (const auto& context : m_Contexts) {
        MachineContext* c = context.get();
        if (c == nullptr) continue;
        // Both flags are set before Initialize so that they hold when it runs. The first also
        // makes UpdateComponent and LateUpdateComponent pass over this machine, so it is not
        // advanced twice in a frame.
        c->SetUseEngineUpdate(true);
        c->SetStartMachineOnInitialize(true);
        c->Initialize(parameters);
    }
}

void ContextComponent::UpdateComponent(float deltaTime) {
    for (const auto& context : m_Contexts)
        if (MachineContext* c = context.get(); c != nullptr && !c->UseEngineUpdate()) c->UpdateContext(deltaTime);
}

void ContextComponent::LateUpdateComponent(float deltaTime) {
    for (const auto& context : m_Contexts)
        if (MachineContext* c = context.get(); c != nullptr && !c->UseEngineUpdate()) c->LateUpdateContext(deltaTime);
}

void ContextComponent::OnObjectPlacedOnGrid() {
    GridObjectComponent::OnObjectPlacedOnGrid();
    StartContexts(true);
}

void ContextComponent::OnRaceValidated() { StartContexts(false); }

void ContextComponent::OnRaceModeInitialized() { StartContexts(false); }

// With onlyIdle a machine that has a current state is left as it is; without it that machine is
// started again.
void ContextComponent::StartContexts(bool onlyIdle) {
    for (const auto& context : m_Contexts) {
        MachineContext* c = context.get();
        if (c == nullptr || !c->IsInitialized() || (onlyIdle && c->CurrentState() != nullptr)) continue;
        c->StartContext();
    }
}

void ContextComponent::DescribeFields(Engine::FieldTable<ContextComponent>& f) {
    f.Field("m_Contexts", &ContextComponent::m_Contexts);
}

}  // namespace Tamsel::Racing
