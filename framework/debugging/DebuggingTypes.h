// Registers the debugging package's component types with the engine.
#pragma once

namespace Tamsel::Debugging::Dashboard {

void RegisterDebuggingTypes();

}  // namespace Tamsel::Debugging::Dashboard
