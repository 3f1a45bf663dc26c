/*
 * Passes the grid object's life cycle on to a list of state machines. Initialize or
 * InitializeForTray prepares them, the update hooks step those that do not run on the engine's
 * updates, and StartContexts is the one place here that starts them. Empty references in the list
 * are skipped throughout.
 */
#include "game/tracks/utility/ContextComponent.h"

#include <string>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "game/framework/states/MachineContext.h"
#include "game/grid/GridObject.h"

namespace Tamsel::Racing {

void ContextComponent::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    for (const auto& context : m_Contexts)
        if (context) context->Initialize();
}

void ContextComponent::InitializeForTray() {
    ParameterDictionary parameters;
    parameters.emplace(std::string(INITIALIZE_FOR_TRAY_PARAM), true);
    for (const auto& context : m_Contexts) {
        if (!context) continue;
        // Both switches are set before Initialize, so that the machine already has them when its
        // initialisation runs. From then on the update hooks below pass it by.
        context->SetUseEngineUpdate(true);
        context->SetStartMachineOnInitialize(true);
        context->Initialize(parameters);
    }
}

// A machine running on the engine's frames (the tray's) is not advanced a
// second time here: a manual step would also switch its engine updates off.
void ContextComponent::UpdateComponent(float deltaTime) {
    GridObjectComponent::UpdateComponent(deltaTime);
    for (const auto& context : m_Contexts)
        if (context && !context->UseEngineUpdate()) context->UpdateContext(deltaTime);
}

void ContextComponent::LateUpdateComponent(float deltaTime) {
    GridObjectComponent::LateUpdateComponent(deltaTime);
    for (const auto& context : m_Contexts)
        if (context && !context->UseEngineUpdate()) context->LateUpdateContext(deltaTime);
}

void ContextComponent::OnObjectPlacedOnGrid() {
    GridObjectComponent::OnObjectPlacedOnGrid();
    StartContexts(true);
}

void ContextComponent::StartContexts(bool onlyIdle) {
    for (const auto& context : m_Contexts) {
        // A machine must be initialised before it can start. With onlyIdle, one that already has a
        // current state is left running, so placing a piece again does not restart it; without it,
        // a running machine gets StartContext too.
        if (!context || !context->IsInitialized() || (onlyIdle && context->CurrentState() != nullptr)) continue;
        context->StartContext();
    }
}

void ContextComponent::OnRaceValidated() {
    GridObjectComponent::OnRaceValidated();
    StartContexts(false);
}

void ContextComponent::OnRaceModeInitialized() {
    GridObjectComponent::OnRaceModeInitialized();
    StartContexts(false);
}

void ContextComponent::DescribeFields(Engine::FieldTable<ContextComponent>& fields) {
    fields.Field("m_Contexts", &ContextComponent::m_Contexts);
}

}  // namespace Tamsel::Racing
