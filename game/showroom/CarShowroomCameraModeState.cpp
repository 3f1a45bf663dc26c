/*
 * Runs the camera-mode state's entry, panel and exit. Entry puts the rotation controller in this
 * state and then registers the back button, whose press runs the base handling before IDLE is
 * entered.
 */
#include "game/showroom/CarShowroomCameraModeState.h"

#include "game/framework/ui/EliteUIPanel.h"
#include "game/showroom/CarShowroomCarRotationController.h"
#include "game/showroom/CarShowroomContext.h"
#include "game/showroom/CarShowroomUIManager.h"
#include "game/showroom/eCarShowroomStateID.h"

namespace Tamsel::Racing {

void CarShowroomCameraModeState::ShowStateUI() {
    if (CarShowroomUIManager* ui = UIManager())
        if (EliteUIPanel* nameplate = ui->m_NameplatePanel.get()) nameplate->Show(false, true);
}

void CarShowroomCameraModeState::StartState() {
    CarShowroomState::StartState();
    // The controller learns of the new state here; its setup also starts the inactivity countdown.
    if (CarShowroomCarRotationController* controller = RotationController())
        controller->SetupCameraModeStateCameraController(this);
    RegisterBackResponse();
}

void CarShowroomCameraModeState::OnBackButtonFired() {
    CarShowroomState::OnBackButtonFired();
    if (CarShowroomContext* context = ShowroomContext()) context->SetState(eCarShowroomStateID::IDLE);
}

}  // namespace Tamsel::Racing
