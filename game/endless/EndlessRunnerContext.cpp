#include "game/endless/EndlessRunnerContext.h"

namespace Tamsel::Racing {

void EndlessRunnerState::SwitchTo(std::string_view id) {
    if (MachineContext* context = Context()) context->TrySetState(id);
}

}  // namespace Tamsel::Racing
