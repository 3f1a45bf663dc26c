/*
 * Gives the endless runner's states their shared base: an id kept in step with the machine's, log
 * lines on start and end, and static helpers that look up the sounds, stage and cars. The lookups
 * go to the services at each call and keep nothing here, so a result can be null and callers must
 * check it. Playing a sound, triggering a flow action and switching state do nothing when their
 * target is absent.
 */
#include "game/endless/EndlessRunnerState.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/audio/AudioManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

void EndlessRunnerState::DescribeFields(Engine::FieldTable<EndlessRunnerState>& f) {
    f.Field("m_EndlessRunnerModeStateID", &EndlessRunnerState::m_EndlessRunnerModeStateID);
}

EndlessRunnerState::EndlessRunnerState(std::string_view id) : m_EndlessRunnerModeStateID(id) { SetStateID(id); }

void EndlessRunnerState::Initialize(MachineContext* context) {
    MachineState::Initialize(context);
    // The field may have been filled from content since the constructor set the id, so it is
    // applied again; an empty field leaves the constructor's id standing.
    if (!m_EndlessRunnerModeStateID.empty()) SetStateID(m_EndlessRunnerModeStateID);
}

void EndlessRunnerState::StartState() {
    MachineState::StartState();
    Engine::Debug::Log("<color=green>Starting new EndlessRunnerState: " + gameObject()->name() + "</color>");
}

void EndlessRunnerState::EndState() {
    MachineState::EndState();
    Engine::Debug::Log("<color=red>Ending new EndlessRunnerState: " + gameObject()->name() + "</color>");
}

EndlessRunnerContext* EndlessRunnerState::EndlessContext() const {
    // Null both when there is no context and when the context is of another type.
    return dynamic_cast<EndlessRunnerContext*>(Context());
}

void EndlessRunnerState::OnValidate() { RefuseEditorStateId("EndlessRunnerModeState", "Endless Runner Mode"); }

Tamsel::Audio::AudioManager* EndlessRunnerState::Sounds() {
    return Tamsel::Audio::AudioManager::IsInstanceNull() ? nullptr : Tamsel::Audio::AudioManager::Instance();
}

IModeStage* EndlessRunnerState::ModeStage() { return RacingServices::Get<IModeStage>(); }

VehicleComponent* EndlessRunnerState::PlayerCar() {
    auto vehicles = RacingServices::Get<VehicleManager>();
    // The count is checked before index 0 is asked for, so zero player cars gives null.
    return vehicles != nullptr && vehicles->NumberOfPlayerVehicles() > 0 ? vehicles->GetPlayerVehicle(0) : nullptr;
}

VehicleComponent* EndlessRunnerState::TruckCar() {
    auto vehicles = RacingServices::Get<VehicleManager>();
    return vehicles != nullptr && vehicles->NumberOfNonPlayerVehicles() > 0 ? vehicles->GetNonPlayerVehicle(0)
                                                                            : nullptr;
}

void EndlessRunnerState::PlayFlat(std::string_view key, float delay) {
    Tamsel::Audio::AudioManager* audio = Sounds();
    if (audio == nullptr) return;
    // A key that yields no clip is skipped silently.
    if (const auto clip = Tamsel::Audio::AudioManager::LoadSFXClip(key)) audio->PlaySFX(clip, delay, 1.0f);
}

void EndlessRunnerState::TriggerFlowAction(std::string_view action, const ParameterDictionary* parameters) {
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(action, parameters);
}

void EndlessRunnerState::SwitchTo(std::string_view id) {
    // Returns nothing, so the caller can't tell from here whether the switch happened.
    if (MachineContext* context = Context()) context->TrySetState(id);
}

}  // namespace Tamsel::Racing
