// The records of a puzzle search: a piece of the tray or one candidate
// placement of it, a step from one piece to the next, a partial filling of a
// gap and the gap itself. Candidates made from the same tray piece share its
// scene object: a candidate exists as its cached placement and is applied to
// the object when the search needs it there.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "game/grid/GridObject.h"
#include "game/grid/Tile.h"
#include "game/puzzles/PathfinderAnchor.h"
#include "game/puzzles/PuzzleSegmentSolution.h"

namespace Tamsel::Racing {

class IPathfindingBehaviour;
class TrackPieceComponent;

class PathfinderGridObject {
public:
    PathfinderGridObject(GridObject* gridObject, IPathfindingBehaviour* behaviour)
        : PathfindingBehaviour(behaviour), m_GridObject(gridObject) {}
    /// A fresh candidate of the same piece: only the behaviour and the scene object are copied.
    PathfinderGridObject(const PathfinderGridObject& other)
        : PathfindingBehaviour(other.PathfindingBehaviour), m_GridObject(other.m_GridObject) {}
    PathfinderGridObject& operator=(const PathfinderGridObject&) = delete;

    /// Reads the object's world position and Euler angles, rounded to whole numbers (halves to even).
    void CacheCurrentPosition();
    /// Moves the object to the cached position and Euler angles.
    void SetToCachedPlacement() const;
    GridObject* Object() const { return m_GridObject.get(); }

    /// Same item id, and both cached vectors within the tolerance.
    bool Equals(const PathfinderGridObject& other) const;
    std::size_t Hash() const;

    IPathfindingBehaviour* PathfindingBehaviour = nullptr;  // the behaviour of the piece's kind
    Engine::Ref<GridObject> m_GridObject;                   // the scene object, shared by every candidate
    Engine::Vector3 GridObjectPosition;                     // cached world position, whole numbers
    Engine::Vector3 GridObjectRotation;                     // cached Euler angles, whole numbers
    std::vector<Tile*> TilesOccupiedByPlacement;
    std::vector<Tile::ePlacementFlag> PlacementFlags;  // parallel to the tiles; empty: not tested yet
    PathfinderAnchor ConnectsFromAnchor;               // where the placement is entered
    PathfinderAnchor ConnectsToAnchor;                 // where it is left
    bool IgnoreRotation = false;
};

using PathfinderGridObjectPtr = std::shared_ptr<PathfinderGridObject>;

/// One step of a path: from a piece to a candidate placement of the next.
class PathfinderConnection {
public:
    PathfinderConnection(PathfinderGridObjectPtr start, PathfinderGridObjectPtr end, TrackPieceComponent* startTrack,
                         TrackPieceComponent* endTrack, PathfinderGridObjectPtr originalEnd)
        : ConnectionStart(std::move(start)),
          ConnectionEnd(std::move(end)),
          StartTrack(startTrack),
          EndTrack(endTrack),
          OriginalConnectionEnd(std::move(originalEnd)) {}

    bool Equals(const PathfinderConnection& other) const {
        return ConnectionStart->Equals(*other.ConnectionStart) && ConnectionEnd->Equals(*other.ConnectionEnd);
    }

    PathfinderGridObjectPtr ConnectionStart;
    PathfinderGridObjectPtr ConnectionEnd;
    TrackPieceComponent* StartTrack = nullptr;
    TrackPieceComponent* EndTrack = nullptr;
    PathfinderGridObjectPtr OriginalConnectionEnd;  // the tray record the end was made from
};

class PuzzleSegment;

/// A partial filling of one gap.
class PathfinderPath {
public:
    PathfinderPath(const PuzzleSegment* segment, const std::vector<PathfinderGridObjectPtr>& availablePieces,
                   PathfinderAnchor pathStart)
        : AvailablePieces(availablePieces), PathStart(pathStart), Segment(segment) {}

    /// The first record whose object is the object of the last track in the path, or null.
    PathfinderGridObjectPtr GetLastGridbject() const;

    bool operator==(const PathfinderPath& other) const;
    std::size_t Hash() const;

    std::vector<PathfinderGridObjectPtr> PathfinderGridObjects;  // the placed pieces in order
    std::vector<TrackPieceComponent*> TracksInPath;              // in travel order
    std::vector<PathfinderConnection> Connections;
    std::vector<PathfinderGridObjectPtr> AvailablePieces;  // this path's tray records still free
    PathfinderAnchor PathStart;                            // where the path goes on while it has no connection
    const PuzzleSegment* Segment = nullptr;                // the gap being filled
};

/// One gap of the race path, between the last given piece before it and the first after it.
class PuzzleSegment {
public:
    PuzzleSegment(const TrackAnchor* startAnchor, const TrackAnchor* endAnchor,
                  std::vector<TrackPieceComponent*> connectedTracksBeforeSegment);

    PathfinderAnchor StartSegmentAnchor;
    PathfinderAnchor EndSegmentAnchor;
    TrackPieceComponent* StartTrack = nullptr;  // owns the start anchor
    TrackPieceComponent* EndTrack = nullptr;    // owns the end anchor
    std::vector<PuzzleSegmentSolutionPtr> SegmentSolutions;
    /// The race path's pieces from the end of the previous gap up to and including StartTrack.
    std::vector<TrackPieceComponent*> ConnectedTracksBeforeSegment;
};

}  // namespace Tamsel::Racing
