#include "app/runner/AppTypes.h"

#include "app/runner/CarSelectionSample.h"
#include "app/runner/EndlessTrackSample.h"
#include "app/runner/EndlessWorldSample.h"
#include "app/runner/MainMenuPiecesSample.h"
#include "app/runner/VisibilitySample.h"
#include "engine/net/NetworkSettings.h"
#include "framework/launch/LaunchTypes.h"
#include "game/stage/GameStageTypes.h"
#include "tools/capture/CaptureTypes.h"
#include "tools/dashboard/DashboardTypes.h"
#include "tools/debug/DebugMenuTypes.h"
#include "tools/debug/DebugToolsTypes.h"

namespace Tamsel::Racing {

void RegisterAppTypes() {
    // The launch actions, the screen flow and, below them, the core framework.
    Tamsel::Initialization::Launch::RegisterLaunchTypes();
    // The game: every library of it, from its framework (and the maker's
    // packages under it) to the stage and its start-up step.
    RegisterGameStageTypes();
    // The engine's network settings (a data asset), kept out of the engine's own types with its library.
    Engine::NetworkSettings::RegisterType();
    // The development tools: the developer dashboard and its tabs.
    Tamsel::Debugging::Dashboard::RegisterDashboardTypes();
    // The debug menu's screen and buttons, and the level editors' combo box.
    RegisterDebugMenuTypes();
    // The modes' debug button sets and the game status's time controls.
    RegisterDebugToolsTypes();
    // The designers' capture and export helpers (batch-capture settings, axis checker, mesh baker).
    RegisterCaptureTypes();
    // The visibility sample scene's driver (culling and level of detail).
    VisibilitySample::RegisterType();
    // The car selection sample scene's driver (one card list and its podium).
    CarSelectionSample::RegisterType();
    // The endless world sample scene's driver (dressed pieces, the car on its lanes, the chase camera).
    EndlessWorldSample::RegisterType();
    EndlessTrackSample::RegisterType();
    // The main-menu pieces sample scene's driver (the podium, the car of the day and the mini garage).
    MainMenuPiecesSample::RegisterType();
}

}  // namespace Tamsel::Racing
