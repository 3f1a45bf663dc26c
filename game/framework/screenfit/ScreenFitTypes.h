// Registers the game's screen-fit components and the generic popup's types.
#pragma once

namespace Tamsel::Racing {

void RegisterScreenFitTypes();

}  // namespace Tamsel::Racing
