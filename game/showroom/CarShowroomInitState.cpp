/*
 * Brings the car in and waits for one of two events, shown or failed, which share a handler. The
 * panels appear first, because the base StartState calls ShowStateUI before the UI manager is set
 * up. Whichever event comes first ends the listening and moves the machine on.
 */
#include "game/showroom/CarShowroomInitState.h"

#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/showroom/CarShowroomContext.h"
#include "game/showroom/CarShowroomUIManager.h"

namespace Tamsel::Racing {

void CarShowroomInitState::ShowStateUI() {
    CarShowroomUIManager* ui = UIManager();
    if (ui == nullptr) return;
    for (EliteUIPanel* panel : {ui->m_BackButtonPanel.get(), ui->m_NameplatePanel.get(), ui->m_EdgesPanel.get()})
        if (panel != nullptr) panel->Show(false, true);
}

void CarShowroomInitState::StartState() {
    CarShowroomState::StartState();
    CarShowroomUIManager* ui = UIManager();
    CarShowroomContext* context = ShowroomContext();
    if (ui == nullptr || context == nullptr) return;
    // Listening before the set-up: a car that cannot load reports during it.
    ui->ShowCarDone().Add({this, &CarShowroomInitState::OnShowCarDone});
    ui->CarLoadFailed().Add({this, &CarShowroomInitState::OnShowCarDone});
    ui->Initialize(context->SelectedVehicleDefinition(), context);
    // A failed load may have moved the machine on inside the call above, so code added here can't
    // assume that this state is still active.
    if (HintUIButtonEffect* hint = ui->m_BackButtonHintEffect.get()) hint->StartIdleHint();
}

void CarShowroomInitState::OnShowCarDone() {
    // Both handlers go before the move, so a later event can't advance the machine a second time.
    StopListening();
    if (IsStateActive()) SetNextState();
}

void CarShowroomInitState::StopListening() {
    if (CarShowroomUIManager* ui = UIManager()) {
        ui->ShowCarDone().Remove({this, &CarShowroomInitState::OnShowCarDone});
        ui->CarLoadFailed().Remove({this, &CarShowroomInitState::OnShowCarDone});
    }
}

void CarShowroomInitState::StopState() {
    CarShowroomState::StopState();
    // Covers a state that is cancelled or cleaned up before either event has come.
    StopListening();
}

}  // namespace Tamsel::Racing
