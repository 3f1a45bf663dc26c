// The parts of the live builder scene that the level editors reach: its tray
// (the controller and its scrolling list) and its camera handler.
#pragma once

#include <string_view>

#include "framework/flow_ui/flow/FlowTypes.h"

namespace Tamsel::Racing {
class DynamicCameraHandler;
class GridScrollItemController;
class GridTrayController;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::LevelEditor {

/// Leaves the scene for `action`. An editor open over the builder closes
/// first, so that the builder is the screen on top and cleans its states up
/// as it closes (a screen unloaded under a popup is never closed); then the
/// builder's stage leaves for the action, or the flow does without a stage.
void LeaveSceneFor(std::string_view action, const Flow::ParameterDictionary& parameters);

/// Null when no builder is open.
GridTrayController* BuilderTrayController();
GridScrollItemController* BuilderTrayList();
DynamicCameraHandler* BuilderCameraHandler();

}  // namespace Tamsel::Racing::LevelEditor
