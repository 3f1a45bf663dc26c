/*
 * Ties a flow state to its player's car selection context and, in the post-race state, redirects
 * the back button. Initialize must run before StartState, which reaches the UI manager through the
 * context kept there.
 */
#include "game/cars/CarSelectionState.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/cars/CarSelectionContext.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

void CarSelectionState::Initialize(MachineContext* context) {
    SetStateID(m_CarSelectionStateID);
    FlowMachineState::Initialize(context);
    // Another kind of context gives null here; StartState then finds no UI manager and ends the
    // state.
    m_CarSelectionContext = dynamic_cast<CarSelectionContext*>(context);
}

void CarSelectionState::DescribeFields(Engine::FieldTable<CarSelectionState>& f) {
    f.Field("m_CarSelectionStateID", &CarSelectionState::m_CarSelectionStateID);
}

void CarSelectionPostRaceFtuxState::StartState() {
    CarSelectionState::StartState();
    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    CarSelectionContext* context = CurrentCarSelectionContext();
    CarSelectionUIManager* ui = context != nullptr ? context->GetCarSelectionUIManager() : nullptr;
    if (ftux != nullptr && ui != nullptr && ftux->CurrentFtuxStepNumber() == POST_RACE_MODE_MAIN_MENU_STEP &&
        ftux->IsPostRaceTrackSelectionSeen()) {
        ui->SetBackButtonFlowAction(std::string(MAIN_MENU_ACTION));
        // Returning here keeps the state active. Each failed condition, a missing service
        // included, falls through to EndState instead.
        return;
    }
    EndState();
}

}  // namespace Tamsel::Racing
