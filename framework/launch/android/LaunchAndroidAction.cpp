/*
 * Hands the flow manager a newly made quit dialog on each Invoke(), after checking that a manager
 * exists, and otherwise does nothing.
 */
#include "framework/launch/android/LaunchAndroidAction.h"

#include <memory>

#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/dialogs/AppQuitConfirmationDialog.h"

namespace Tamsel::Initialization::Launch::Android {

void LaunchAndroidAction::Invoke() {
    if (Flow::FlowManager::IsInstanceNull()) return;
    Flow::FlowManager::Instance()->SetAppQuitConfirmationDialog(std::make_shared<Dialogs::AppQuitConfirmationDialog>());
}

}  // namespace Tamsel::Initialization::Launch::Android
