#include "game/builder/BuilderModeContext.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing {

void BuilderModeContext::Initialize(const ParameterDictionary& parameters) {
    if (BuilderMode::OverlapCamera* overlap = m_OverlapCamera.get()) overlap->Initialize();
    GameSceneContext::Initialize(parameters);
}

void BuilderModeContext::Cleanup() {
    GameSceneContext::Cleanup();
    if (BuilderMode::OverlapCamera* overlap = m_OverlapCamera.get()) overlap->CleanUp();
}

bool BuilderModeContext::IsPainting() const {
    const MachineState* state = CurrentState();
    return state != nullptr && state->StateID() == PAINTING_STATE_ID;
}

void BuilderModeContext::DescribeFields(Engine::FieldTable<BuilderModeContext>& f) {
    f.Field("m_BuilderModeUIManager", &BuilderModeContext::m_BuilderModeUIManager);
    f.Field("m_OverlapCamera", &BuilderModeContext::m_OverlapCamera);
}

}  // namespace Tamsel::Racing
