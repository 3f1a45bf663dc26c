/*
 * Matches the menu's buttons and canvas to the view's state on every Update, so no open or close
 * event has to be caught. In a release build Update never touches them and instead triggers the
 * way home, once.
 */
#include "tools/debug/DebugMenuSceneView.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/BuildInfo.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/constants/GameConstants.h"
#include "tools/debug/DebugMenuButtons.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(FlowAction, GameConstants::FlowManagerConstants::Actions::GO_TO_RX_MAIN_MENU);

void DebugMenuSceneView::Update() {
    const bool opened = State() == Flow::ViewStateId::Opened;
    if (!Debugging::BuildInfo::IsDevelopmentBuild()) {
        if (!opened || m_SentHome || Flow::FlowManager::IsInstanceNull()) return;
        // Set before the trigger, since the view can stay open for more updates while the flow
        // moves on; each would otherwise log and trigger again.
        m_SentHome = true;
        Detamsel::LogWarning("Debug Menu", "The debug menu is for development builds only; back to the main menu.");
        Flow::FlowManager::Instance()->TriggerAction(GameConstants::FlowManagerConstants::Actions::GO_TO_RX_MAIN_MENU);
        return;
    }
    DebugMenuButtons* buttons = m_DebugMenuButtons.get();
    if (buttons == nullptr) return;
    buttons->SetCanvasActive(opened);
    // The buttons' own object is off while hidden, so the switching is done from this view.
    if (buttons->gameObject()->activeSelf() != opened) buttons->gameObject()->SetActive(opened);
}

void DebugMenuSceneView::DescribeFields(Engine::FieldTable<DebugMenuSceneView>& f) {
    f.Field("m_DebugMenuButtons", &DebugMenuSceneView::m_DebugMenuButtons);
}

}  // namespace Tamsel::Racing
