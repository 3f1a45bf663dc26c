// Registers the race controls' component types by name, so that the HUD's
// documents can hold them.
#pragma once

namespace Tamsel::Racing {

void RegisterRaceControlTypes();

}  // namespace Tamsel::Racing
