// Registers the dashboard's types: its components and start-up module with
// the engine, its own tabs with the tab registry, and the hooks that forget
// its statics when the engine resets.
#pragma once

namespace Tamsel::Debugging::Dashboard {

void RegisterDashboardTypes();

}  // namespace Tamsel::Debugging::Dashboard
