// Registers the telemetry's development displays with the type registry.
#pragma once

namespace Tamsel::Analytics::Debugging {

void RegisterTelemetryDebugTypes();

}  // namespace Tamsel::Analytics::Debugging
