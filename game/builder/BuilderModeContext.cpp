#include "game/builder/BuilderModeContext.h"

#include "engine/content/FieldCodecs.h"
#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing {

bool BuilderModeContext::IsPainting() const {
    const MachineState* state = CurrentState();
    return state != nullptr && state->StateID() == PAINTING_STATE_ID;
}

void BuilderModeContext::DescribeFields(Engine::FieldTable<BuilderModeContext>& f) {
    f.Field("m_BuilderModeUIManager", &BuilderModeContext::m_BuilderModeUIManager);
}

}  // namespace Tamsel::Racing
