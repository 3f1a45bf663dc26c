/*
 * Enters the race controls' behaviours, tutorial contexts and states, menus, popup views and
 * steering-wheel hints in the engine's type registry, each under a fixed string. It is one
 * straight run with no branches and no state of its own; shader registration and the video types
 * are handed to their own functions along the way. Each entry gives the class and its base as
 * template arguments. Where a base is itself registered here, its entry comes before those of its
 * derived classes, and a new entry should keep to that order.
 */
#include "game/racing/mode/RaceControlTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/flow_ui/views/View.h"
#include "game/racing/mode/AccelerationUIController.h"
#include "game/racing/mode/BoostUIController.h"
#include "game/racing/mode/EdgeTapControlScheme.h"
#include "game/racing/mode/EdgeTapDirectionHint.h"
#include "game/racing/mode/EdgeTapZone.h"
#include "game/racing/mode/FingerSteeringControlScheme.h"
#include "game/racing/mode/PauseMenu.h"
#include "game/racing/mode/RaceControlsMenu.h"
#include "game/racing/mode/RaceControlsMenuView.h"
#include "game/racing/mode/RaceFtuxContext.h"
#include "game/racing/mode/RaceFtuxStates.h"
#include "game/racing/mode/RaceInputDirectionController.h"
#include "game/racing/mode/RaceModeColorRampUtilities.h"
#include "game/racing/mode/RacingModeSelectionPopupView.h"
#include "game/racing/mode/SteeringWheelHandHints.h"
#include "game/racing/mode/SteeringWheelHintPopupView.h"
#include "game/racing/mode/SteeringWheelHintUIManagers.h"
#include "game/racing/mode/SteeringWheelUI.h"

namespace Tamsel::Racing {

// The string is the name the registry is given, so it is a contract with whatever refers to the
// type by name. Renaming a C++ class does not require a new string, while changing a string cuts
// off the documents that still use the old one.
void RegisterRaceControlTypes() {
    RaceModeColorRampUtilities::RegisterShaders();
    using Engine::TypeRegistry;
    // VehicleControlScheme goes first because the finger-steering and edge-tap entries below name
    // it as their base.
    TypeRegistry::Register<VehicleControlScheme, Engine::Behaviour>("Tamsel.Racing.VehicleControlScheme");
    TypeRegistry::Register<FingerSteeringControlScheme, VehicleControlScheme>(
        "Tamsel.Racing.FingerSteeringControlScheme");
    TypeRegistry::Register<EdgeTapControlScheme, VehicleControlScheme>("Tamsel.Racing.EdgeTapControlScheme");
    TypeRegistry::Register<EdgeTapZone, Engine::Behaviour>("Tamsel.Racing.EdgeTapZone");
    TypeRegistry::Register<EdgeTapDirectionHint, Engine::Behaviour>("Tamsel.Racing.EdgeTapDirectionHint");
    TypeRegistry::Register<RaceInputDirectionController, Engine::Behaviour>(
        "Tamsel.Racing.RaceInputDirectionController");
    TypeRegistry::Register<AccelerationUIController, Engine::Behaviour>("Tamsel.Racing.AccelerationUIController");
    TypeRegistry::Register<BoostUIController, Engine::Behaviour>("Tamsel.Racing.BoostUIController");
    TypeRegistry::Register<SteeringWheelUI, Engine::Behaviour>("Tamsel.Racing.SteeringWheelUI");
    // The puzzle and versus contexts derive from RaceFtuxContext, not directly from
    // MachineContext, so the shared context is entered before both.
    TypeRegistry::Register<RaceFtuxContext, MachineContext>("Tamsel.Racing.RaceFtuxContext");
    TypeRegistry::Register<PuzzleRaceFtuxContext, RaceFtuxContext>("Tamsel.Racing.PuzzleRaceFtuxContext");
    TypeRegistry::Register<VersusRaceFtuxContext, RaceFtuxContext>("Tamsel.Racing.VersusRaceFtuxContext");
    // RaceFtuxState is the common base of the tutorial states that follow. They all hang directly
    // from it, so their order among themselves follows no inheritance.
    TypeRegistry::Register<RaceFtuxState, MachineState>("Tamsel.Racing.RaceFtuxState");
    TypeRegistry::Register<RaceFtuxIdleState, RaceFtuxState>("Tamsel.Racing.RaceFtuxIdleState");
    TypeRegistry::Register<PuzzleRaceFtuxIntroState, RaceFtuxState>("Tamsel.Racing.PuzzleRaceFtuxIntroState");
    TypeRegistry::Register<PuzzleRaceFtuxLauncherState, RaceFtuxState>("Tamsel.Racing.PuzzleRaceFtuxLauncherState");
    TypeRegistry::Register<PuzzleRaceFtuxAccelerationFtuxState, RaceFtuxState>(
        "Tamsel.Racing.PuzzleRaceFtuxAccelerationFtuxState");
    TypeRegistry::Register<RaceFtuxLauncherState, RaceFtuxState>("Tamsel.Racing.RaceFtuxLauncherState");
    TypeRegistry::Register<RaceFtuxSuccessLaunchFtuxState, RaceFtuxState>(
        "Tamsel.Racing.RaceFtuxSuccessLaunchFtuxState");
    TypeRegistry::Register<RaceFtuxAccelerationFtuxState, RaceFtuxState>("Tamsel.Racing.RaceFtuxAccelerationFtuxState");
    TypeRegistry::Register<RaceFtuxBoostFtuxState, RaceFtuxState>("Tamsel.Racing.RaceFtuxBoostFtuxState");
    TypeRegistry::Register<RaceControlsMenu, Engine::Behaviour>("Tamsel.Racing.RaceControlsMenu");
    // Popup views take Flow::View as their base where the panels inside them are plain behaviours,
    // as with RaceControlsMenu just above.
    TypeRegistry::Register<RaceControlsMenuView, Flow::View>("Tamsel.Racing.RaceControlsMenuView");
    TypeRegistry::Register<RacingModeSelectionPopupView, Flow::View>("Tamsel.Racing.RacingModeSelectionPopupView");
    // RaceControlsMenu has video player and video resource fields, so the video types are
    // registered along with the controls.
    Videos::RegisterVideosTypes();
    TypeRegistry::Register<PauseMenu, Engine::Behaviour>("Tamsel.Racing.PauseMenu");
    TypeRegistry::Register<RaceChallengePauseMenu, PauseMenu>("Tamsel.Racing.RaceChallengePauseMenu");
    // The only entry with the NoFactory flag: this class is registered as the base of the two hand
    // hints below.
    TypeRegistry::Register<SteeringWheelHandHintBase, Engine::Behaviour>("Tamsel.Racing.SteeringWheelHandHintBase",
                                                                         Engine::eTypeFlags::NoFactory);
    TypeRegistry::Register<SteeringWheelPopupHandHint, SteeringWheelHandHintBase>(
        "Tamsel.Racing.SteeringWheelPopupHandHint");
    TypeRegistry::Register<SteeringWheelSmallHandHint, SteeringWheelHandHintBase>(
        "Tamsel.Racing.SteeringWheelSmallHandHint");
    // Unlike the hand-hint base, this base carries no flag, and the idle, idle multiplayer and
    // onboarding managers below all name it as their base.
    TypeRegistry::Register<SteeringWheelHintUIManager, Engine::Behaviour>("Tamsel.Racing.SteeringWheelHintUIManager");
    TypeRegistry::Register<SteeringWheelIdleUIManager, SteeringWheelHintUIManager>(
        "Tamsel.Racing.SteeringWheelIdleUIManager");
    TypeRegistry::Register<SteeringWheelIdleMultiplayerUIManager, SteeringWheelHintUIManager>(
        "Tamsel.Racing.SteeringWheelIdleMultiplayerUIManager");
    TypeRegistry::Register<SteeringWheelOnboardingUIManager, SteeringWheelHintUIManager>(
        "Tamsel.Racing.SteeringWheelOnboardingUIManager");
    // The onboarding popup extends this view, so this entry has to stay ahead of it.
    TypeRegistry::Register<SteeringWheelHintPopupView, Flow::View>("Tamsel.Racing.SteeringWheelHintPopupView");
    TypeRegistry::Register<SteeringWheelOnboardingPopupView, SteeringWheelHintPopupView>(
        "Tamsel.Racing.SteeringWheelOnboardingPopupView");
}

}  // namespace Tamsel::Racing
