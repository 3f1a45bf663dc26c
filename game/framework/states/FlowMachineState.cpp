/*
 * Keeps a typed link to the owner: Initialize derives it by a checked cast, which gives null for
 * any other kind of context, and CleanUp drops it.
 */
#include "game/framework/states/FlowMachineState.h"

#include "game/framework/states/FlowMachineContext.h"

namespace Tamsel::Racing {

void FlowMachineState::Initialize(MachineContext* context) {
    MachineState::Initialize(context);
    m_FlowContext = dynamic_cast<FlowMachineContext*>(context);
}

void FlowMachineState::CleanUp() {
    MachineState::CleanUp();
    m_FlowContext.reset();
}

}  // namespace Tamsel::Racing
