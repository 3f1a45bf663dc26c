/*
 * Three moves between race states, each asking the flow manager for a screen change, the state
 * machine for a new state, or both. The switch goes through one helper that finds the machine by
 * way of the state's own context.
 */
#include "game/racing/RacingModeStates.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/states/MachineContext.h"
#include "game/racing/RacingModeContext.h"

namespace Tamsel::Racing {

namespace {

void SwitchRacingState(const MachineState& from, std::string_view id) {
    // A state without a context stays where it is.
    if (MachineContext* context = from.Context()) context->TrySetState(id);
}

}  // namespace

void RacingModeCountdownState::SkipRace() {
    // Set before the switch, so code that runs during the state change already sees it.
    m_WasRaceSkipped = true;
    SwitchRacingState(*this, eRacingModeStateID::END);
}

void RacingModePlayState::TriggerPause() {
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(GameConstants::FlowManagerConstants::Actions::GO_TO_PAUSE_POPUP);
    SwitchRacingState(*this, eRacingModeStateID::PAUSE);
}

void RacingModePauseState::OnAndroidBackPressed() {
    // Counted before the flow manager check, so presses without one count too.
    ++m_BackPresses;
    if (Flow::FlowManager::IsInstanceNull()) return;
    Flow::FlowManager* flow = Flow::FlowManager::Instance();
    if (dynamic_cast<PausePopupView*>(flow->CurrentView()))
        flow->TriggerAction(GameConstants::FlowManagerConstants::Actions::CLOSE);
    if (!m_BackButtonFlowAction.empty()) flow->TriggerAction(m_BackButtonFlowAction);
}

void RacingModePauseState::DescribeFields(Engine::FieldTable<RacingModePauseState>& f) {
    f.Field("m_BackButtonFlowAction", &RacingModePauseState::m_BackButtonFlowAction);
}

}  // namespace Tamsel::Racing
