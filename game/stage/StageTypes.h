// Registers the stage, its services handlers and the scene services and
// data assets a stage scene carries, so scene documents can name them.
#pragma once

namespace Tamsel::Racing {

void RegisterStageTypes();

}  // namespace Tamsel::Racing
