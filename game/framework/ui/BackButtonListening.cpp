/*
 * Hooks one handler to a screen's own button and to the flow manager's event, and unhooks it
 * again.
 */
#include "game/framework/ui/BackButtonListening.h"

#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Racing {

void ListenToBackButtons(UI::UIButton* button, const Tamsel::Delegate<void()>& handler) {
    if (button != nullptr) button->ButtonFiredResponse.Add(handler);
    // IsInstanceNull is asked first, so Instance() is not called while there is no manager.
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->BackButtonReleased().Add(handler);
}

void StopListeningToBackButtons(UI::UIButton* button, const Tamsel::Delegate<void()>& handler) {
    if (button != nullptr) button->ButtonFiredResponse.Remove(handler);
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->BackButtonReleased().Remove(handler);
}

}  // namespace Tamsel::Racing
