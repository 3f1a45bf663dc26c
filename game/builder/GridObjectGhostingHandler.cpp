/*
 * Supplies the two decisions the base ghosting handler needs for a dragged object: which objects
 * to examine and which of them hide it. Candidates come from the tiles in front of the dragged
 * object's near edge, found from its bounds collider. Each is then tested by height against two
 * lines of sight to the builder camera. Initialize subscribes to drag moves and deselection and
 * CleanUp must undo both. The tile lists are scratch data, rebuilt on each collection.
 */
#include "game/builder/GridObjectGhostingHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/Tile.h"

namespace Tamsel::Racing {

namespace {

const Engine::BoxCollider* BoundsColliderOf(const GridObject& gridObject) {
    const Grids::GridObjectTouchHandler* touch = gridObject.TouchHandler();
    return touch != nullptr ? touch->BoundsCollider() : nullptr;
}

// Ignores null and keeps the order of first discovery, so a tile reached from two neighbours is
// listed once.
void AddOnce(std::vector<Tile*>& tiles, Tile* tile) {
    if (tile != nullptr && std::find(tiles.begin(), tiles.end(), tile) == tiles.end()) tiles.push_back(tile);
}

/// The height of the point of the segment from `from` to `to` nearest to the
/// vertical line through `column` (x and z).
float HeightNearColumn(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 column) {
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    const float lengthSquared = dx * dx + dz * dz;
    float t = 0.0f;
    // Projects the column on the segment seen from above. From (0, 0, 0) to (0, 20, -40) with the
    // column at z -10, t is 400 / 1600 = 0.25 and the height 5. A segment with almost no
    // horizontal length would divide by nearly zero, so t stays 0 and the start height is used.
    if (lengthSquared > 1e-12f) t = ((column.x - from.x) * dx + (column.z - from.z) * dz) / lengthSquared;
    // A column beyond either end takes that end's height instead of an extrapolated one.
    t = std::clamp(t, 0.0f, 1.0f);
    return from.y + (to.y - from.y) * t;
}

}  // namespace

void GridObjectGhostingHandler::Initialize() {
    BaseGhostingHandler::Initialize();
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>()) {
        manager->OnGridObjectTouchMovedCallback().Add({this, &GridObjectGhostingHandler::OnGridObjectDragMoved});
        manager->RegisterToDeselectedBehaviour(this);
    }
    m_GridHandler = RacingServices::Get<GridHandler>();
}

void GridObjectGhostingHandler::CleanUp() {
    if (GridObjectManager* manager = RacingServices::Get<GridObjectManager>()) {
        // The pair must equal the one added in Initialize, or the subscription would stay behind.
        manager->OnGridObjectTouchMovedCallback().Remove({this, &GridObjectGhostingHandler::OnGridObjectDragMoved});
        manager->UnregisterToDeselectedBehaviour(this);
    }
    m_DraggedGridObjectTiles.clear();
    m_IntersectingTiles.clear();
    BaseGhostingHandler::CleanUp();
    m_GridHandler = nullptr;
}

void GridObjectGhostingHandler::CollectCandidates(GridObject* target, std::vector<GridObject*>& candidates) {
    // Emptied before the early returns, so a failed collection leaves no tiles of an earlier
    // target.
    m_DraggedGridObjectTiles.clear();
    m_IntersectingTiles.clear();
    const GridHandler* grid = m_GridHandler.get();
    const Engine::BoxCollider* collider = BoundsColliderOf(*target);
    const Racing::Grid* tiles = grid != nullptr ? grid->GetGrid() : nullptr;
    if (collider == nullptr || tiles == nullptr) return;
    const int tileSize = static_cast<int>(tiles->ReferenceTileSize().x);
    // The size is cut to a whole number, so anything below 1 becomes 0 and would divide by zero
    // further down.
    if (tileSize <= 0) return;
    const Engine::Bounds bounds = collider->bounds();
    const Engine::Vector3 min = bounds.min();
    const Engine::Vector3 max = bounds.max();
    const float left = min.x + LEFT_MOST_TILE_OFFSET.x;
    // Rounding absorbs float error before the integer division. A width of 20 with tiles of 10
    // gives a span of 30 and a count of 3, hence four columns: two under the object and one on
    // either side.
    const int span = static_cast<int>(std::nearbyint(max.x + RIGHT_MOST_TILE_OFFSET.x - left));  // halves to even
    const int count = span / tileSize;
    for (int i = 0; i <= count; ++i) {
        const Engine::Vector3 position{left + static_cast<float>(i * tileSize), min.y, min.z + LEFT_MOST_TILE_OFFSET.z};
        if (Tile* tile = grid->GetTileFromWorldPosition(position)) m_DraggedGridObjectTiles.push_back(tile);
    }
    for (const Tile* tile : m_DraggedGridObjectTiles) {
        const Engine::Vector3 position = tile->transform()->position();
        // Looks 10 and then 20 units towards -z. Neighbouring columns can reach the same tile,
        // hence AddOnce.
        AddOnce(m_IntersectingTiles, grid->GetTileFromWorldPosition(position - TILE_SEARCH_OFFSET));
        AddOnce(m_IntersectingTiles, grid->GetTileFromWorldPosition(position - TILE_SEARCH_OFFSET * 2.0f));
    }
    // Nothing is filtered here: an object covering several of these tiles can be listed more than
    // once.
    for (const Tile* tile : m_IntersectingTiles) candidates.push_back(tile->SnappingGridObject());
}

bool GridObjectGhostingHandler::HidesTarget(const GridObject& candidate, const GridObject& target) const {
    const float top = VisualTop(candidate);
    if (top <= MINIMUM_GHOSTING_HEIGHT) return false;
    const Engine::Camera* camera = BuilderModeCamera();
    const Engine::BoxCollider* targetCollider = BoundsColliderOf(target);
    const Engine::BoxCollider* candidateCollider = BoundsColliderOf(candidate);
    if (camera == nullptr || targetCollider == nullptr || candidateCollider == nullptr) return false;
    const Engine::Vector3 eye = camera->transform()->position();
    const Engine::Bounds bounds = targetCollider->bounds();
    // The corner with the greatest x and z stands for the whole candidate. Only its x and z count
    // in the height lookup.
    const Engine::Vector3 column = candidateCollider->bounds().max();
    const Engine::Vector3 nearLeft = bounds.min();
    const Engine::Vector3 nearRight{bounds.max().x, bounds.min().y, bounds.min().z};
    // Rising above one line is enough: with line heights of 8 and 12 at the column, a top of 9
    // hides the target.
    return top > HeightNearColumn(nearLeft, eye, column) || top > HeightNearColumn(nearRight, eye, column);
}

}  // namespace Tamsel::Racing
