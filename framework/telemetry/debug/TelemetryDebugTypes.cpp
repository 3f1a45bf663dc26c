#include "framework/telemetry/debug/TelemetryDebugTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/telemetry/debug/TelemetryConsole.h"

namespace Tamsel::Analytics::Debugging {

void RegisterTelemetryDebugTypes() {
    if (!Engine::FirstRegistration(&RegisterTelemetryDebugTypes)) return;
    using Engine::TypeRegistry;
    TypeRegistry::Register<TelemetryConsole, Engine::Behaviour>("Tamsel.Analytics.Debugging.TelemetryConsole");
    TypeRegistry::Register<GuiTelemetryTest, Engine::Behaviour>("Tamsel.Analytics.Debugging.GuiTelemetryTest");
}

}  // namespace Tamsel::Analytics::Debugging
