// A debugging aid: gathers the tiles under a set of grid objects so that the
// authoring tools can draw them (a magenta cube of size 1 at each tile). The
// headless game draws nothing; the gathered tiles can be read. Documents
// name it "Tamsel.Racing.Grids.Debugging.TileVisualizer".
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Color.h"

namespace Tamsel::Racing {
class GridObject;
class Tile;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids {

class TileVisualizer : public Engine::Behaviour {
public:
    static constexpr Engine::Color GIZMO_COLOUR{1.0f, 0.0f, 1.0f, 1.0f};
    static constexpr float GIZMO_SIZE = 1.0f;

    /// The tiles under each object's centre replace the gathered ones; a null
    /// list throws ArgumentNullException.
    void GatherTiles(const std::vector<GridObject*>* gridObjects);
    const std::vector<Engine::Ref<Tile>>& Tiles() const { return m_Tiles; }

private:
    std::vector<Engine::Ref<Tile>> m_Tiles;
};

}  // namespace Tamsel::Racing::Grids
