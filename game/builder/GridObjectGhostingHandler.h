// Ghosts the tall objects that hide the object being dragged: those standing
// in the two tile rows on the dragged object's -z side (the side the builder
// camera looks from) whose visual top is above 5 units and above one of the
// two lines of sight from the dragged object's near bottom corners to the
// camera. Refreshed on every drag move; it is a deselect behaviour that never
// takes a drop, and every ghosted object turns opaque at once when the
// dragged object is let go.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "game/builder/BaseGhostingHandler.h"
#include "game/grid/IGridObjectTouchBehaviour.h"

namespace Tamsel::Racing {

class GridHandler;
class Tile;

class GridObjectGhostingHandler : public BaseGhostingHandler, public IGridObjectTouchBehaviour {
public:
    static constexpr float MINIMUM_GHOSTING_HEIGHT = 5.0f;
    static constexpr Engine::Vector3 TILE_SEARCH_OFFSET{0.0f, 0.0f, 10.0f};
    static constexpr Engine::Vector3 LEFT_MOST_TILE_OFFSET{-5.0f, 0.0f, 5.0f};
    static constexpr Engine::Vector3 RIGHT_MOST_TILE_OFFSET{5.0f, 0.0f, 5.0f};

    void Initialize() override;
    void CleanUp() override;

    void OnGridObjectDragMoved(GridObject* gridObject) { RefreshTargetGridObject(gridObject); }

    eGridObjectTouchPriority Priority() const override { return eGridObjectTouchPriority::GHOSTING; }
    bool OnGridObjectDeselected(GridObject* /*gridObject*/, IGridObjectTouchBehaviour* /*intercepting*/) override {
        return false;
    }
    void OnPostProcessGridObjectDeselected(GridObject* /*gridObject*/) override { StopGhostingEffect(); }
    std::string_view BehaviourName() const override { return "GridObjectGhostingHandler"; }

protected:
    void CollectCandidates(GridObject* target, std::vector<GridObject*>& candidates) override;
    bool HidesTarget(const GridObject& candidate, const GridObject& target) const override;

private:
    std::vector<Tile*> m_DraggedGridObjectTiles;
    std::vector<Tile*> m_IntersectingTiles;
    Engine::Ref<GridHandler> m_GridHandler;
};

}  // namespace Tamsel::Racing
