// The parts of the live builder scene that the level editors reach: its tray
// (the controller and its scrolling list) and its camera handler.
#pragma once

namespace Tamsel::Racing {
class DynamicCameraHandler;
class GridScrollItemController;
class GridTrayController;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::LevelEditor {

/// Null when no builder is open.
GridTrayController* BuilderTrayController();
GridScrollItemController* BuilderTrayList();
DynamicCameraHandler* BuilderCameraHandler();

}  // namespace Tamsel::Racing::LevelEditor
