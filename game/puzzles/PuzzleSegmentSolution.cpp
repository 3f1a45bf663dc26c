/*
 * Turns a finished path into a list of placements and later tells whether a piece in the scene, or
 * another solution, agrees with that list. The constructor copies each path record and looks up
 * the tiles under the piece. Two stored placements are compared by IsPlacementEquals, while a live
 * piece goes through IsGridObjectEqual, which looks at its anchors instead of its Euler angles.
 * Hashes are taken from rounded components.
 */
#include "game/puzzles/PuzzleSegmentSolution.h"

#include <cmath>
#include <functional>

#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/TrackGrid.h"
#include "game/puzzles/PathfinderTypes.h"
#include "game/puzzles/PathfindingBehaviours.h"
#include "game/tracks/road/TrackConnectionHelper.h"

namespace Tamsel::Racing {

namespace {

// The shifted copies of the seed make the result depend on the order in which values are fed in,
// so x and z are not interchangeable.
std::size_t Combine(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

// Expects unit vectors, whose dot product is the cosine of the angle between them. A tolerance of
// 0.0001 lets through roughly 0.8 degrees.
bool SameDirection(Engine::Vector3 a, Engine::Vector3 b) {
    return std::fabs(Engine::Vector3::Dot(a, b) - 1.0f) < ANCHOR_DIRECTION_TOLERANCE;
}

}  // namespace

Engine::Vector3 RoundToWholeNumbers(Engine::Vector3 value) {
    return {Engine::Mathf::Round(value.x), Engine::Mathf::Round(value.y), Engine::Mathf::Round(value.z)};
}

std::size_t HashPlacementVectors(std::size_t seed, Engine::Vector3 position, Engine::Vector3 rotation) {
    const Engine::Vector3 p = RoundToWholeNumbers(position);
    const Engine::Vector3 r = RoundToWholeNumbers(rotation);
    // Rounding -0.3 can leave a negative zero, which equals 0 but has other bits; both are fed in
    // as plain 0.
    for (float component : {p.x, p.y, p.z, r.x, r.y, r.z})
        seed = Combine(seed, std::hash<float>{}(component == 0.0f ? 0.0f : component));
    return seed;
}

bool GridObjectPlacement::IsPlacementEquals(const std::string& gridObjectId, Engine::Vector3 position,
                                            Engine::Vector3 rotation) const {
    // The limit is a squared distance, so 1e-10 means 0.00001 units. Euler angles are compared as
    // plain numbers: 0 and 360 degrees count as different.
    return m_GridObjectID == gridObjectId && (m_Position - position).sqrMagnitude() < PLACEMENT_EQUALITY_SQR_DISTANCE &&
           (m_Rotation - rotation).sqrMagnitude() < PLACEMENT_EQUALITY_SQR_DISTANCE;
}

std::size_t GridObjectPlacement::Hash() const {
    return HashPlacementVectors(std::hash<std::string>{}(m_GridObjectID), m_Position, m_Rotation);
}

bool GridObjectPlacement::IsGridObjectEqual(GridObject* gridObject) const {
    if (gridObject == nullptr) return false;
    bool directions = true;
    if (!IgnoreRotation) {
        // The entry anchor picks the track piece and the exit anchor is then sought on that same
        // piece, so a crossroad is judged by the track the path runs through.
        const TrackAnchor* from =
            TrackConnectionHelper::GetClosestTrackAnchor(gridObject, PlacementFromAnchor.m_AnchorPosition);
        const TrackAnchor* to = LaneAAnchorNearest(OwnerOfAnchor(from), PlacementToAnchor.m_AnchorPosition);
        if (from == nullptr || to == nullptr) return false;
        directions = SameDirection(from->AnchorPosition()->forward(), PlacementFromAnchor.m_AnchorForward) &&
                     SameDirection(to->AnchorPosition()->forward(), PlacementToAnchor.m_AnchorForward);
    }
    // Only the live position is rounded, so the stored one must already be whole: a piece at 3.98
    // becomes 4 and matches a stored 4.
    const Engine::Vector3 position = RoundToWholeNumbers(gridObject->transform()->position());
    return directions && gridObject->ItemID() == m_GridObjectID &&
           (position - m_Position).sqrMagnitude() < PLACEMENT_EQUALITY_SQR_DISTANCE;
}

PuzzleSegmentSolution::PuzzleSegmentSolution(const PathfinderPath& path, const GridHandler* gridHandler) {
    for (const PathfinderGridObjectPtr& record : path.PathfinderGridObjects) {
        GridObject* gridObject = record->Object();
        GridObjectPlacement placement(gridObject->ItemID(), record->GridObjectPosition, record->GridObjectRotation,
                                      record->ConnectsFromAnchor, record->ConnectsToAnchor,
                                      PuzzleTrackPieces(gridObject).size() > 1, record->IgnoreRotation);
        if (TrackGrid* footprint = gridObject->GetTrackGrid(); footprint != nullptr && gridHandler != nullptr) {
            const std::vector<Engine::Vector3> cells = footprint->GetAllGridPositions();
            // The index i ties a cell to its placement flag, so both footprint calls must number
            // the cells alike.
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const Tile* tile = gridHandler->GetTileFromWorldPosition(cells[i]);
                if (tile == nullptr) continue;  // a cell off the grid
                placement.TilePlacements.emplace_back(tile->TileIndex(), footprint->GetTilePlacementFlag(int(i)));
            }
        }
        GridObjectPlacements.push_back(std::move(placement));
    }
}

std::size_t PuzzleSegmentSolution::Hash() const {
    // Multiplying by 31 at each step makes the order count, as it does in operator==. An empty
    // solution hashes to 19.
    std::size_t hash = 19;
    for (const GridObjectPlacement& placement : GridObjectPlacements) hash = hash * 31 + placement.Hash();
    return hash;
}

}  // namespace Tamsel::Racing
