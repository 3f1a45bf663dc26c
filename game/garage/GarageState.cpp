/*
 * Binds a state to its garage context and turns hand-typed state ids off again.
 */
#include "game/garage/GarageState.h"

#include "engine/Debug.h"
#include "game/garage/GarageContext.h"

namespace Tamsel::Racing {

void GarageState::Initialize(MachineContext* context) {
    TypedMachineState::Initialize(context);
    // The first garage context found is kept; a context of another type casts to null, so
    // CurrentContext can stay null after Initialize.
    if (m_CurrentContext.get() == nullptr) m_CurrentContext = dynamic_cast<GarageContext*>(context);
}

void GarageState::OnValidate() {
    if (!m_ShowStateIdInEditor) return;
    m_ShowStateIdInEditor = false;
    Engine::Debug::LogError(
        "[GarageState] Garage states do not allow users to custom set their state id through text field, use "
        "eGarageStateID instead.",
        this);
}

}  // namespace Tamsel::Racing
