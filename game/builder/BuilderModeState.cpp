#include "game/builder/BuilderModeState.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/builder/BuilderModeContext.h"

namespace Tamsel::Racing {

void BuilderModeState::Initialize(MachineContext* context) {
    MachineState::Initialize(context);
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
    return dynamic_cast<BuilderModeContext*>(Context());
}

void BuilderModeState::DescribeFields(Engine::FieldTable<BuilderModeState>& fields) {
    fields.Field("m_BuilderModeStateID", &BuilderModeState::m_BuilderModeStateID);
}

}  // namespace Tamsel::Racing
