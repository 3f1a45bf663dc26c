/*
 * Gives the content registry an entry for each class of the start-up, its debug displays and its
 * telemetry, pairing the C++ type and its base with a name string. Where a base is registered here
 * too, it comes before the types derived from it, as TelemetryTracker does before its five
 * trackers.
 */
#include "game/stage/initialization/StartupTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/debug/DebugButtonGrid.h"
#include "game/debug/RacingModeDebugButtons.h"
#include "game/debug/SimulationGUIDisplay.h"
#include "game/debug/SimulationTimeDisplay.h"
#include "game/debug/ValidatedTimeServiceDebugGUI.h"
#include "game/framework/services/SerializedRacingService.h"
#include "game/stage/initialization/LapforgeInitializer.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "game/telemetry/FtuxTelemetryTracker.h"
#include "game/telemetry/GarageTelemetryTracker.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/telemetry/RewardTelemetryTracker.h"
#include "game/telemetry/TelemetryTracker.h"

namespace Tamsel::Racing {

void RegisterStartupTypes() {
    using Engine::TypeRegistry;
    // The name is written out by hand and does not follow from the C++ one: this class lives in
    // the Initialization namespace, yet its entry says Tamsel.Racing. Renaming or moving a class
    // therefore leaves its registered name as it was.
    TypeRegistry::Register<Initialization::LapforgeInitializer, Initialization::GameInitializer>(
        "Tamsel.Racing.LapforgeInitializer");
    TypeRegistry::Register<SimulationGUIDisplay, Engine::Behaviour>("Tamsel.Racing.SimulationGUIDisplay");
    TypeRegistry::Register<SimulationGUIDisplayBox, Engine::Behaviour>("Tamsel.Racing.SimulationGUIDisplayBox");
    TypeRegistry::Register<SimulationTimeDisplay, Engine::Behaviour>("Tamsel.Racing.SimulationTimeDisplay");
    TypeRegistry::Register<DebugButtonGrid, Engine::Behaviour>("Tamsel.Racing.DebugButtonGrid");
    TypeRegistry::Register<RacingModeDebugButtons, DebugButtonGrid>("Tamsel.Racing.RacingModeDebugButtons");
    TypeRegistry::Register<ValidatedTimeServiceDebugGUI, Engine::Behaviour>(
        "Tamsel.Racing.ValidatedTimeServiceDebugGUI");
    TypeRegistry::Register<RacingTelemetryService, SerializedRacingService>("Tamsel.Racing.RacingTelemetryService");
    // The trackers are registered without a namespace prefix, unlike the entries above, so a new
    // type's name cannot be inferred from its neighbours' C++ namespace.
    TypeRegistry::Register<TelemetryTracker, Engine::Behaviour>("TelemetryTracker");
    TypeRegistry::Register<FtuxTelemetryTracker, TelemetryTracker>("FtuxTelemetryTracker");
    TypeRegistry::Register<GarageTelemetryTracker, TelemetryTracker>("GarageTelemetryTracker");
    TypeRegistry::Register<RewardTelemetryTracker, TelemetryTracker>("RewardTelemetryTracker");
    TypeRegistry::Register<ChallengeTelemetryTracker, TelemetryTracker>("ChallengeTelemetryTracker");
    TypeRegistry::Register<RaceTelemetryTracker, TelemetryTracker>("RaceTelemetryTracker");
}

}  // namespace Tamsel::Racing
