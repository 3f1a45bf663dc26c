// The keys of the parameter dictionaries that contexts receive in
// Initialize, grouped by the context that reads them. The texts are data
// shared with the contexts' callers and must stay as they are (including
// "MainMenyUIManager").
#pragma once

#include <string_view>

namespace Tamsel::Racing {

// The nested structs only group names and hold no data of their own. Each constant views a string
// literal, which lives as long as the program, so a view may be kept without copying. A constant's
// name and its text are independent: the name can change with its uses in code, the text cannot.
struct MachineContextInitKeys {
    // "GridObjectManager" here is a complete key, although the texts in GridObjectManagerContext
    // begin with the same word.
    struct Common {
        static constexpr std::string_view INIT_STAGE_ELEMENT_ACCESSOR_KEY = "StageElementAccessor";
        static constexpr std::string_view INIT_GRID_OBJECT_MANAGER_KEY = "GridObjectManager";
        static constexpr std::string_view INIT_GRID_HANDLER_KEY = "GridHandler";
        static constexpr std::string_view INIT_GRID_LOADER_KEY = "GridLoader";
    };
    // INIT_VEHICLE_COMPONENT has the same text as its namesake in RacingCameraContext, so one
    // dictionary entry under "VehicleComponent" answers to both constants. Changing one text alone
    // would split them.
    struct RacingModeCameraController {
        static constexpr std::string_view INIT_VEHICLE_COMPONENT = "VehicleComponent";
        static constexpr std::string_view INIT_PLAYER_INDEX = "PlayerIndex";
        static constexpr std::string_view INIT_TOTAL_PLAYERS = "TotalPlayers";
    };
    // "LayerNumber" is also the tail of "ShakeLayerNumber", so these keys are distinct only when
    // compared as whole texts.
    struct RacingCameraContext {
        static constexpr std::string_view INIT_MAIN_CAMERA_KEY = "MainCamera";
        static constexpr std::string_view INIT_VIEWRIG_KEY = "ViewRig";
        static constexpr std::string_view INIT_SHOTRIG_KEY = "ShotRig";
        static constexpr std::string_view INIT_IMPULSE_SOURCE_KEY = "ImpulseSource";
        static constexpr std::string_view INIT_CAMERA_TRANSFORM_KEY = "CameraTransform";
        static constexpr std::string_view INIT_VEHICLE_COMPONENT = "VehicleComponent";
        static constexpr std::string_view INIT_LAYER_NUMBER = "LayerNumber";
        static constexpr std::string_view INIT_SHAKE_LAYER_NUMBER = "ShakeLayerNumber";
        static constexpr std::string_view INIT_POST_PROCESS = "PostProcess";
    };
    // The builder, racing and benchmark modes each have a pair of keys, one to get the context and
    // one to dispose of it. The first kind starts with a capital "Get", the second with a small
    // "dispose"; the difference in case is part of the key.
    struct GameContext {
        static constexpr std::string_view INIT_GET_BUILDER_MODE_CONTEXT_FUNC_KEY = "GetBuilderModeContextFunc";
        static constexpr std::string_view INIT_GET_RACING_MODE_CONTEXT_FUNC_KEY = "GetRacingModeContextFunc";
        static constexpr std::string_view INIT_GET_BENCHMARK_MODE_CONTEXT_FUNC_KEY = "GetBenchmarkModeContextFunc";
        static constexpr std::string_view INIT_DISPOSE_BUILDER_MODE_CONTEXT_ACTION_KEY =
            "disposeBuilderModeContextAction";
        static constexpr std::string_view INIT_DISPOSE_RACING_MODE_CONTEXT_ACTION_KEY =
            "disposeRacingModeContextAction";
        static constexpr std::string_view INIT_DISPOSE_BENCHMARK_MODE_CONTEXT_ACTION_KEY =
            "disposeBenchmarkModeContextAction";
    };
    // These texts start with a small letter. In an ordinal comparison "vehicleComponent" is not
    // the "VehicleComponent" of the camera groups, so a value stored under one is not found under
    // the other.
    struct VehicleContext {
        static constexpr std::string_view INIT_VEHICLE_COMPONENT_KEY = "vehicleComponent";
        static constexpr std::string_view INIT_VEHICLE_CONTROLLER_KEY = "vehicleController";
        static constexpr std::string_view INIT_VEHICLE_SIMULATION_CONTROLLER_KEY = "vehicleSimulationController";
        static constexpr std::string_view INIT_VEHICLE_ANIMATION_CONTROLLER_KEY = "vehicleAnimationController";
        static constexpr std::string_view INIT_VEHICLE_STATS_HANDLER_KEY = "vehicleStatsHandler";
        static constexpr std::string_view INIT_VEHICLE_BOOST_CONTROLLER_KEY = "vehicleBoostController";
    };
    // Each text carries the "Podium" prefix, which keeps general words such as "Owner" and
    // "CurrentState" from clashing with other entries in the same dictionary.
    struct PodiumContext {
        static constexpr std::string_view INIT_PODIUM_CURRENT_STATE = "PodiumCurrentState";
        static constexpr std::string_view INIT_PODIUM_OWNER = "PodiumOwner";
        static constexpr std::string_view INIT_PODIUM_PREFAB_PATH = "PodiumPrefabPath";
        static constexpr std::string_view INIT_PODIUM_MOD_DATA = "PodiumModData";
    };
    // Each text is the prefix "GridObjectManager" followed by the event, as in "GridObjectManager"
    // + "GridObjectRotatedAction". The doubled "GridObject" is therefore intended to be matched as
    // it stands.
    struct GridObjectManagerContext {
        static constexpr std::string_view INIT_GRID_OBJECT_TOUCH_BEGAN_ACTION =
            "GridObjectManagerGridObjectTouchBeganAction";
        static constexpr std::string_view INIT_GRID_OBJECT_TOUCH_MOVED_ACTION =
            "GridObjectManagerGridObjectTouchMovedAction";
        static constexpr std::string_view INIT_GRID_OBJECT_TOUCH_ENDED_ACTION =
            "GridObjectManagerGridObjectTouchEndedAction";
        static constexpr std::string_view INIT_GRID_OBJECT_SELECTED_ACTION =
            "GridObjectManagerGridObjectSelectedAction";
        static constexpr std::string_view INIT_GRID_OBJECT_DESELECTED_ACTION =
            "GridObjectManagerGridObjectDeselectedAction";
        static constexpr std::string_view INIT_GRID_OBJECT_ROTATED_ACTION = "GridObjectManagerGridObjectRotatedAction";
    };
    struct MainMenuContext {
        // The constant's name has the usual spelling and only its text differs, so callers should
        // use the constant instead of typing the key.
        static constexpr std::string_view MAIN_MENU_UI_MANAGER = "MainMenyUIManager";
    };
    // Only the second name has the INIT_ prefix; neither text contains it.
    struct PuzzleTutorialContext {
        static constexpr std::string_view TUTORIAL_PIECE = "TutorialPiece";
        static constexpr std::string_view INIT_ON_TUTORIAL_DONE_ACTION = "OnTutorialDoneAction";
    };
};

}  // namespace Tamsel::Racing
