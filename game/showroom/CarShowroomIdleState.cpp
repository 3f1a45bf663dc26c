/*
 * Runs the showroom while the player looks at the car. Starting goes through the base class, which
 * also shows the edges panel, then the one-time introduction, the camera set-up and last the back
 * button. The camera's return and the removal of the back handler are left to the base class's
 * StopState.
 */
#include "game/showroom/CarShowroomIdleState.h"

#include "game/audio/VOController.h"
#include "game/builder/FTUXController.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/showroom/CarShowroomCarRotationController.h"
#include "game/showroom/CarShowroomContext.h"
#include "game/showroom/CarShowroomUIManager.h"

namespace Tamsel::Racing {

void CarShowroomIdleState::ShowStateUI() {
    if (CarShowroomUIManager* ui = UIManager())
        if (EliteUIPanel* edges = ui->m_EdgesPanel.get()) edges->Show(false, true);
}

void CarShowroomIdleState::StartState() {
    CarShowroomState::StartState();
    if (CarShowroomContext* context = ShowroomContext())
        if (FTUXController* ftux = context->FtuxController(); ftux != nullptr && !ftux->CarShowroomIntroCompleted()) {
            VOController::PlayVoiceOver(INTRO_VOICEOVER, {}, VOController::DEFAULT_TIMER_DELAY);
            // Set as soon as the line is requested, not when it ends, so leaving halfway doesn't
            // bring the introduction back.
            ftux->SetCarShowroomIntroCompleted(true);
        }
    if (CarShowroomCarRotationController* controller = RotationController())
        controller->SetupCameraModeStateCameraController(this);
    RegisterBackResponse();
}

void CarShowroomIdleState::OnBackButtonFired() {
    // Removed before the UI manager is told, so a second press can't ask to leave twice.
    RemoveBackResponse();
    if (CarShowroomUIManager* ui = UIManager()) ui->OnBackButtonFired();
}

void CarShowroomIdleState::CleanUp() {
    CarShowroomState::CleanUp();
    VOController::StopCurrentVoiceOver();
}

}  // namespace Tamsel::Racing
