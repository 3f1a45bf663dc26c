/*
 * Runs the showroom's camera mode: entering it hands this state to the car rotation controller and
 * then registers for the back button, and a back press moves the showroom context to IDLE.
 */
#include "game/cars/showroom/CarShowroomCameraModeState.h"

#include "game/cars/showroom/CarShowroomCarRotationController.h"
#include "game/cars/showroom/CarShowroomContext.h"
#include "game/cars/showroom/CarShowroomUIManager.h"
#include "game/cars/showroom/eCarShowroomStateID.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Tamsel::Racing {

void CarShowroomCameraModeState::ShowStateUI() {
    if (CarShowroomUIManager* ui = UIManager())
        if (EliteUIPanel* nameplate = ui->m_NameplatePanel.get()) nameplate->Show(false, true);
}

void CarShowroomCameraModeState::StartState() {
    CarShowroomState::StartState();
    // Without a controller the state still starts, and the back response is registered either way.
    if (CarShowroomCarRotationController* controller = RotationController())
        controller->SetupCameraModeStateCameraController(this);
    RegisterBackResponse();
}

void CarShowroomCameraModeState::OnBackButtonFired() {
    CarShowroomState::OnBackButtonFired();
    if (CarShowroomContext* context = ShowroomContext()) context->SetState(eCarShowroomStateID::IDLE);
}

}  // namespace Tamsel::Racing
