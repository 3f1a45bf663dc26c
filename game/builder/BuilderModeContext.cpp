#include "game/builder/BuilderModeContext.h"

#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing {

bool BuilderModeContext::IsPainting() const {
    const MachineState* state = CurrentState();
    return state != nullptr && state->StateID() == PAINTING_STATE_ID;
}

}  // namespace Tamsel::Racing
