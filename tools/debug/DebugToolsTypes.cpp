/*
 * Enters the debug button grids and one start-up module in the type registry. Each entry pairs a
 * type with its base and with a text name, and the single function here makes all of them in one
 * pass.
 */
#include "tools/debug/DebugToolsTypes.h"

#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "tools/debug/BuilderModeDebugButtons.h"
#include "tools/debug/ChallengeZoneDebugButtons.h"
#include "tools/debug/EndlessModeDebugButtons.h"
#include "tools/debug/GameStatusDebugging.h"
#include "tools/debug/GameStatusDebuggingInitializer.h"
#include "tools/debug/MainMenuDebugButtons.h"
#include "tools/debug/PuzzleModeDebugButtons.h"
#include "tools/debug/RaceChallengeDebugButtons.h"
#include "tools/debug/SettingsDebugButtons.h"

namespace Tamsel::Racing {

void RegisterDebugToolsTypes() {
    // The function's own address is the key, so when FirstRegistration answers false a repeated
    // call returns before it touches the registry.
    if (!Engine::FirstRegistration(&RegisterDebugToolsTypes)) return;
    using Engine::TypeRegistry;
    TypeRegistry::Register<MainMenuDebugButtons, DebugButtonGrid>("Tamsel.Racing.MainMenuDebugButtons");
    TypeRegistry::Register<MainMenu::SettingsDebugButtons, DebugButtonGrid>(
        "Tamsel.Racing.MainMenu.SettingsDebugButtons");
    // This type lives in the RXN namespace and its text name follows that, unlike its neighbours.
    TypeRegistry::Register<::RXN::Debug::ChallengeZoneDebugButtons, DebugButtonGrid>(
        "RXN.Debug.ChallengeZoneDebugButtons");
    TypeRegistry::Register<BuilderModeDebugButtons, DebugButtonGrid>("Tamsel.Racing.BuilderModeDebugButtons");
    TypeRegistry::Register<GameStatusDebugging, DebugButtonGrid>("Tamsel.Racing.GameStatusDebugging");
    TypeRegistry::Register<PuzzleModeDebugButtons, DebugButtonGrid>("Tamsel.Racing.PuzzleModeDebugButtons");
    TypeRegistry::Register<RaceChallengeDebugButtons, DebugButtonGrid>("Tamsel.Racing.RaceChallengeDebugButtons");
    TypeRegistry::Register<EndlessModeDebugButtons, DebugButtonGrid>("Tamsel.Racing.EndlessModeDebugButtons");
    // The one entry that is no button grid: its base is ModuleInitializer.
    TypeRegistry::Register<GameStatusDebuggingInitializer, Tamsel::Initialization::ModuleInitializer>(
        "Tamsel.Racing.GameStatusDebuggingInitializer");
}

}  // namespace Tamsel::Racing
