// Puts each mode's debug button grid into its scene in development runs:
// the document "Configs/DebugButtonGrids" names, per scene, the grid type
// (one of the sets of this folder or the race's tuning panel) that a node
// "DebugButtons" of that scene gets when the scene loads. The scenes
// themselves hold no grid, so the game's own libraries read them without
// the tools; release runs place nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/Scene.h"

namespace Engine {
class Behaviour;
}

namespace Tamsel::Racing {

class DebugButtonGridPlacer {
public:
    static constexpr std::string_view RESOURCE = "Configs/DebugButtonGrids";
    static constexpr std::string_view NODE_NAME = "DebugButtons";

    /// Places the grids from now on, as scenes load (once however often called).
    static void Install();
    static void Uninstall();
    /// The grid of the scene, placed now (null in release runs, for a scene
    /// the document does not name, or a type name that is not a grid set).
    static Engine::Behaviour* PlaceIn(Engine::Scene scene);
};

}  // namespace Tamsel::Racing
