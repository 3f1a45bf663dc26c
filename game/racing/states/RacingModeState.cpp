/*
 * Gives the race states their shared footing: an id that the scene may replace, an announcement at
 * each start, and lookups that give null or a default when a service is absent. Derived states
 * call the base start first and then do their own work, usually ending with a request for the next
 * state. That request goes through the context, which makes the switch.
 */
#include "game/racing/states/RacingModeState.h"

#include <limits>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/audio/AudioManager.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RacingModeContextChangeStateEvent.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/racing/RacingModeContext.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

void RacingModeState::Initialize(MachineContext* context) {
    MachineState::Initialize(context);
    // The constructor has already set the class's own id, but the field can be loaded from the
    // scene afterwards, so the id is applied again here. An empty field keeps the id set before.
    if (!m_RacingModeStateID.empty()) SetStateID(m_RacingModeStateID);
}

void RacingModeState::StartState() {
    MachineState::StartState();
    RacingModeContextChangeStateEvent changed(StateID());
    Utilities::GameEventDispatcher::DispatchEvent(changed);
}

RacingModeContext* RacingModeState::CurrentRacingModeContext() const {
    return dynamic_cast<RacingModeContext*>(Context());
}

void RacingModeState::OnValidate() { RefuseEditorStateId("RacingModeState", "Racing Mode"); }

void RacingModeState::GoToState(std::string_view id) const {
    // Without a context the request is dropped, and the result of TrySetState is ignored, so
    // callers do not learn whether the switch took place.
    if (MachineContext* context = Context()) context->TrySetState(id);
}

RaceModeUI* RacingModeState::HUD() const {
    const RacingModeContext* context = CurrentRacingModeContext();
    return context != nullptr ? context->GetRaceModeUI() : nullptr;
}

IModeStage* RacingModeState::ModeStage() { return RacingServices::Get<IModeStage>(); }
VehicleManager* RacingModeState::Vehicles() { return RacingServices::Get<VehicleManager>(); }
IFtuxProgress* RacingModeState::Onboarding() { return RacingServices::Get<IFtuxProgress>(); }
IRaceParticipants* RacingModeState::Participants() { return IRaceParticipants::Current(); }
Tamsel::Audio::AudioManager* RacingModeState::Sounds() {
    return Tamsel::Audio::AudioManager::IsInstanceNull() ? nullptr : Tamsel::Audio::AudioManager::Instance();
}

int RacingModeState::FtuxStep() {
    const IFtuxProgress* ftux = Onboarding();
    // The largest int stands for no onboarding: tests for one exact step fail and tests such as
    // "at least 50" pass. Callers that compare steps rely on both.
    return ftux != nullptr ? ftux->CurrentFtuxStepNumber() : std::numeric_limits<int>::max();
}

int RacingModeState::MainFtuxStep() {
    const IFtuxProgress* ftux = Onboarding();
    return ftux != nullptr ? ftux->CurrentMainFtuxStepNumber() : std::numeric_limits<int>::max();
}

bool RacingModeState::IsFtuxCompleted() {
    const IFtuxProgress* ftux = Onboarding();
    // No onboarding counts as completed, which matches the step helpers.
    return ftux == nullptr || ftux->IsFtuxCompleted();
}

void RacingModeState::DescribeFields(Engine::FieldTable<RacingModeState>& f) {
    f.Field("m_RacingModeStateID", &RacingModeState::m_RacingModeStateID);
}

RacingModeRestartState::RacingModeRestartState() : RacingModeState(eRacingModeStateID::RESTART) {}

// The base start runs first, so RESTART is announced as a state of its own before INITIALIZE is
// requested.
void RacingModeRestartState::StartState() {
    RacingModeState::StartState();
    GoToState(eRacingModeStateID::INITIALIZE);
}

}  // namespace Tamsel::Racing
