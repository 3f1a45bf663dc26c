/*
 * Draws the main menu's debug entries and turns their presses into a new-day event and flow
 * actions. OnAwake makes sure the new-day panel exists on the grid's own node but keeps it
 * disabled, and DrawProdDebug then looks it up and draws it by hand on each pass. A missing time
 * service or flow manager skips just the step that needs it.
 */
#include "tools/debug/MainMenuDebugButtons.h"

#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/gui/GUI.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/debug/ValidatedTimeServiceDebugGUI.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"

namespace Tamsel::Racing {

void MainMenuDebugButtons::OnAwake() {
    // The grid draws the panel with its production entries, so it shows and hides with them.
    gameObject()->GetOrAddComponent<ValidatedTimeServiceDebugGUI>()->setEnabled(false);
}

ValidatedTimeServiceDebugGUI* MainMenuDebugButtons::NewDayPanel() const {
    return gameObject()->GetComponent<ValidatedTimeServiceDebugGUI>();
}

void MainMenuDebugButtons::DrawProdDebug(const Engine::GUIStyle& style) {
    // The panel stands at the left, clear of the menu's buttons: three cells wide and five high from row 4.
    if (ValidatedTimeServiceDebugGUI* panel = NewDayPanel()) panel->DrawIn(GetButtonRect(0, 4, 3.0f, 5.0f));
    // Returns on every draw without a press, so anything to be drawn each time must stand above
    // this line.
    if (!Engine::GUI::Button(GetButtonRect(0, 13), std::string("Next Day"), style)) return;
    CancelAllTouches();
    // The event is raised before the flow is asked for the main menu.
    if (ValidatedTimeService* time = RacingServices::Get<ValidatedTimeService>()) time->TriggerNewDayEvent();
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(GameConstants::FlowManagerConstants::Actions::GO_TO_RX_MAIN_MENU);
}

void MainMenuDebugButtons::DrawDeviceDebug(const Engine::GUIStyle& style) {
    // Column 1 of row 13, directly beside "Next Day" in column 0.
    if (!Engine::GUI::Button(GetButtonRect(1, 13), std::string("Go to Debug Menu Scene"), style)) return;
    CancelAllTouches();
    if (!Flow::FlowManager::IsInstanceNull())
        Flow::FlowManager::Instance()->TriggerAction(
            GameConstants::FlowManagerConstants::Actions::GO_TO_DEBUG_MENU_SCENE);
}

void MainMenuDebugButtons::DescribeFields(Engine::FieldTable<MainMenuDebugButtons>& fields) { (void)fields; }

}  // namespace Tamsel::Racing
