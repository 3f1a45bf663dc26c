/*
 * Gives each stadium state its id from the scene and a typed way to the context that owns it.
 */
#include "game/track_selection/StadiumState.h"

#include "engine/Debug.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/track_selection/StadiumContext.h"

namespace Tamsel::Racing {

void StadiumState::Initialize(MachineContext* context) {
    FlowMachineState::Initialize(context);
    SetStateID(eStadiumStateID::Cast(m_StadiumStateID).Value());
}

StadiumContext* StadiumState::CurrentContext() {
    // A null result is not kept as final: a call made before the base Initialize simply looks
    // again next time. An owner that is not a StadiumContext also gives null, so callers have to
    // test.
    if (m_CurrentContext.get() == nullptr) m_CurrentContext = dynamic_cast<StadiumContext*>(Context());
    return m_CurrentContext.get();
}

void StadiumState::OnValidate() {
    if (!m_ShowStateIdInEditor) return;
    // Switched back before logging, so one tick of the box gives one error.
    m_ShowStateIdInEditor = false;
    Engine::Debug::LogError(
        "[StadiumState] Stadium states do not allow users to custom set their state id through text field, use "
        "eStadiumStateID instead.",
        this);
}

void StadiumState::DescribeFields(Engine::FieldTable<StadiumState>& f) {
    f.Field("m_StadiumStateID", &StadiumState::m_StadiumStateID);
}

}  // namespace Tamsel::Racing
