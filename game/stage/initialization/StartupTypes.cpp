#include "game/stage/initialization/StartupTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/debug/SimulationGUIDisplay.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/stage/initialization/LapforgeInitializer.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace Tamsel::Racing {

void RegisterStartupTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<Initialization::LapforgeInitializer, Initialization::GameInitializer>(
        "Tamsel.Racing.LapforgeInitializer");
    TypeRegistry::Register<SimulationGUIDisplay, Engine::Behaviour>("Tamsel.Racing.SimulationGUIDisplay");
    TypeRegistry::Register<RacingTelemetryService, SerializedRacingService>("Tamsel.Racing.RacingTelemetryService");
}

}  // namespace Tamsel::Racing
