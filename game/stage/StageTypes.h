// Registers the stage and its services handlers, so scene documents can
// name them (part of RegisterGameStageTypes).
#pragma once

namespace Tamsel::Racing {

void RegisterStageTypes();

}  // namespace Tamsel::Racing
