/*
 * Implements placement caching, comparison and hashing for the puzzle search's records. Candidates
 * of one tray piece share a scene object, so identity rests on the item id and the cached
 * placement, not on where the object stands now. A path's equality and hash are built from those
 * of its placed pieces, in order.
 */
#include "game/puzzles/PathfinderTypes.h"

#include <functional>

#include "engine/Transform.h"
#include "game/grid/GridObject.h"
#include "game/puzzles/PathfindingBehaviours.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing {

// Rounding removes small transform drift, so 89.9997 degrees is cached as 90. The scene object
// must exist here and in SetToCachedPlacement.
void PathfinderGridObject::CacheCurrentPosition() {
    const Engine::Transform* frame = m_GridObject->transform();
    GridObjectPosition = RoundToWholeNumbers(frame->position());
    GridObjectRotation = RoundToWholeNumbers(frame->eulerAngles());
}

void PathfinderGridObject::SetToCachedPlacement() const {
    Engine::Transform* frame = m_GridObject->transform();
    frame->setPosition(GridObjectPosition);
    frame->setEulerAngles(GridObjectRotation);
}

bool PathfinderGridObject::Equals(const PathfinderGridObject& other) const {
    const GridObject* a = m_GridObject.get();
    const GridObject* b = other.m_GridObject.get();
    // Two records without an object count as equal whatever their placements; one with and one
    // without do not.
    if (a == nullptr || b == nullptr) return a == b;
    return a->ItemID() == b->ItemID() &&
           (GridObjectPosition - other.GridObjectPosition).sqrMagnitude() < PLACEMENT_EQUALITY_SQR_DISTANCE &&
           (GridObjectRotation - other.GridObjectRotation).sqrMagnitude() < PLACEMENT_EQUALITY_SQR_DISTANCE;
}

std::size_t PathfinderGridObject::Hash() const {
    const GridObject* gridObject = m_GridObject.get();
    const std::size_t seed = std::hash<std::string>{}(gridObject != nullptr ? gridObject->ItemID() : std::string());
    return HashPlacementVectors(seed, GridObjectPosition, GridObjectRotation);
}

PathfinderGridObjectPtr PathfinderPath::GetLastGridbject() const {
    if (TracksInPath.empty()) return nullptr;
    const GridObject* last = TracksInPath.back()->OwnerGridObject();
    // Tracks and records are matched through the shared scene object, since a track does not know
    // its record.
    for (const PathfinderGridObjectPtr& record : PathfinderGridObjects)
        if (record->Object() == last) return record;
    return nullptr;
}

bool PathfinderPath::operator==(const PathfinderPath& other) const {
    // Checked first so the index stays inside both lists. Order counts: the same pieces placed A,
    // B and B, A are different paths.
    if (PathfinderGridObjects.size() != other.PathfinderGridObjects.size()) return false;
    for (std::size_t i = 0; i < PathfinderGridObjects.size(); ++i)
        if (!PathfinderGridObjects[i]->Equals(*other.PathfinderGridObjects[i])) return false;
    return true;
}

std::size_t PathfinderPath::Hash() const {
    std::size_t hash = 19;
    // Multiplying before adding makes the order matter: records hashing to a and b give 18259 +
    // 31a + b.
    for (const PathfinderGridObjectPtr& record : PathfinderGridObjects) hash = hash * 31 + record->Hash();
    return hash;
}

// Both segment anchors are snapshots taken at construction, so the gap's ends stay put if the
// pieces move later.
PuzzleSegment::PuzzleSegment(const TrackAnchor* startAnchor, const TrackAnchor* endAnchor,
                             std::vector<TrackPieceComponent*> connectedTracksBeforeSegment)
    : StartSegmentAnchor(startAnchor),
      EndSegmentAnchor(endAnchor),
      StartTrack(OwnerOfAnchor(startAnchor)),
      EndTrack(OwnerOfAnchor(endAnchor)),
      ConnectedTracksBeforeSegment(std::move(connectedTracksBeforeSegment)) {}

}  // namespace Tamsel::Racing
