/*
 * Ties a builder state to its scene-given id and its context. Initialize turns the text into the
 * state id, and HideBuildingUI reaches the interface and the trays through
 * CurrentBuilderModeContext.
 */
#include "game/builder/BuilderModeState.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"

namespace Tamsel::Racing {

void BuilderModeState::Initialize(MachineContext* context) {
    MachineState::Initialize(context);
    // Going through the enum checks the text: "SAVE_MAP" passes, while a misspelt id throws before
    // any id is set.
    SetStateID(eBuilderModeStateID::Cast(m_BuilderModeStateID).Value());
}

void BuilderModeState::OnValidate() {
    if (m_StateID.empty()) {
        m_ShowStateIdInEditor = false;  // nothing was typed in the generic field
        return;
    }
    RefuseEditorStateId("BuilderModeState", "Builder Mode");
}

BuilderModeContext* BuilderModeState::CurrentBuilderModeContext() const {
    // Gives null for a context of another kind as well as for none.
    return dynamic_cast<BuilderModeContext*>(Context());
}

void BuilderModeState::HideBuildingUI() const {
    BuilderModeContext* context = CurrentBuilderModeContext();
    if (context == nullptr) return;
    if (BuilderModeUIManager* ui = context->GetBuilderModeUIManager()) ui->HideDefaultUI(false);
    if (GridTrayController* tray = context->GetGridTrayController()) {
        if (GridTray* panel = tray->GetGridTray())
            if (GridScrollItemController* list = panel->ScrollItemController()) list->ClearData(false);
        // HideDefaultUI(false) asks for the same without a snap; this call also covers a context
        // that has no UI manager.
        tray->DisableAllTrays(true);
    }
}

void BuilderModeState::DescribeFields(Engine::FieldTable<BuilderModeState>& fields) {
    fields.Field("m_BuilderModeStateID", &BuilderModeState::m_BuilderModeStateID);
}

}  // namespace Tamsel::Racing
