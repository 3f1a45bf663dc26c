/*
 * Brings the garage UI, the back button with its hint, and touch input back once the introduction
 * has run, and records it as played.
 */
#include "game/garage/GarageFtuxReturnHintState.h"

#include "framework/flow_ui/input/TouchManager.h"
#include "game/framework/effects/HintUIButtonEffect.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/garage/GarageContext.h"
#include "game/garage/GarageScrollTelemetry.h"
#include "game/garage/GarageUIManager.h"

namespace Tamsel::Racing {

void GarageFtuxReturnHintState::StartState() {
    GarageState::StartState();
    GarageContext* garage = CurrentContext();
    if (garage == nullptr || garage->HasPlayedGarageIntro()) {
        EndState();
        return;
    }
    GarageScrollTelemetry::SetIsGarageAutoScrolling(false);
    // This is also saved, so a later entry stops at the check above. On this path StartState
    // itself does not end the state.
    garage->SetHasPlayedGarageIntro(true);
    if (GarageUIManager* ui = garage->GetGarageUIManager()) {
        ui->ShowUI(true);
        if (EliteUIPanel* panel = ui->BackButtonPanel()) panel->Show(false);
    }
    if (HintUIButtonEffect* hint = garage->ReturnHintButtonEffect()) hint->StartIdleHint();
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(true);
}

}  // namespace Tamsel::Racing
