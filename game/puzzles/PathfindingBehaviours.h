// What each kind of piece tells the puzzle search: whether a piece is of its
// kind, how a tray piece can be laid against an open anchor, where the track
// goes on after a piece, which pieces may follow it and whether the path's
// open end meets a given track. The shared machinery (turning and moving a
// piece onto an anchor, testing a placement against the grid and the path,
// listing a path's next steps) is BasePathfindingBehaviour's; the kinds are a
// small crossroad, a jump, a crossroad, a curve and any other piece, asked in
// that order.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "game/puzzles/PathfinderTypes.h"

namespace Tamsel::Racing {

class GridHandler;

class IPathfindingBehaviour {
public:
    virtual ~IPathfindingBehaviour() = default;
    virtual bool IsValidPiece(GridObject* gridObject) = 0;
    virtual std::vector<PathfinderConnection> FindPossibleConnections(PathfinderPath& path) = 0;
    virtual std::vector<PathfinderGridObjectPtr> FindPossiblePlacements(const PathfinderGridObjectPtr& trayRecord,
                                                                        const PathfinderAnchor& currentAnchor,
                                                                        const PathfinderGridObjectPtr& previous) = 0;
    virtual bool CanPathConnectToGridObject(PathfinderPath& path, const PathfinderGridObject* target,
                                            TrackPieceComponent* targetTrack) = 0;
    virtual PathfinderAnchor FindNextConnectionAnchor(PathfinderPath& path) = 0;
    virtual bool CanPathBeFollowedByGridObject(PathfinderPath& path, const PathfinderGridObjectPtr& trayRecord) = 0;
};

class BasePathfindingBehaviour : public IPathfindingBehaviour {
public:
    /// Horizontal distance (x, z) at which two anchors still join.
    static constexpr float ANCHOR_JOIN_DISTANCE = 5.0f;

    void SetGridHandler(const GridHandler* gridHandler) { m_GridHandler = gridHandler; }

    bool CanPathConnectToGridObject(PathfinderPath& path, const PathfinderGridObject* target,
                                    TrackPieceComponent* targetTrack) override;
    PathfinderAnchor FindNextConnectionAnchor(PathfinderPath& path) override;
    std::vector<PathfinderConnection> FindPossibleConnections(PathfinderPath& path) override;
    bool CanPathBeFollowedByGridObject(PathfinderPath& path, const PathfinderGridObjectPtr& trayRecord) override;

    /// At most ANCHOR_JOIN_DISTANCE apart horizontally and facing each other.
    static bool AreAnchorsCompatible(const PathfinderAnchor& a, const PathfinderAnchor& b);
    /// Turns and moves the record's object so that the piece's anchor lies on the target, facing
    /// it, snaps it onto the tile there (without registering) and fills the record's two anchors.
    virtual void ConnectGridObjectToAnchor(PathfinderGridObject& record, const TrackAnchor* pieceAnchor,
                                           const PathfinderAnchor& target);
    /// Whether the object may stand where it stands now: its solid cells on free, unlocked tiles
    /// and every cell compatible with the tiles' occupants and the path's pieces. On success the
    /// record's flags are set and the tiles returned; on failure `tiles` is empty.
    virtual bool CanPlaceGridObjectAtCurrentPosition(PathfinderGridObject& record, const PathfinderPath& path,
                                                     std::vector<Tile*>& tiles);

protected:
    /// A candidate of the tray record joined by `pieceAnchor` to the open anchor, its placement cached.
    PathfinderGridObjectPtr MakeCandidate(const PathfinderGridObjectPtr& trayRecord, const TrackAnchor* pieceAnchor,
                                          const PathfinderAnchor& currentAnchor, bool ignoreRotation,
                                          bool resetRotation = false);
    float ReferenceTileWidth() const;

    const GridHandler* m_GridHandler = nullptr;

private:
    std::set<Tile*> m_TilesOccupiedIntersectCheck;  // scratch of the placement test, empty between calls
};

/// A 1 x 1 piece with two crossing tracks: laid one way, its direction ignored.
class SmallCrossroadPathfindingBehaviour : public BasePathfindingBehaviour {
public:
    bool IsValidPiece(GridObject* gridObject) override;
    std::vector<PathfinderGridObjectPtr> FindPossiblePlacements(const PathfinderGridObjectPtr& trayRecord,
                                                                const PathfinderAnchor& currentAnchor,
                                                                const PathfinderGridObjectPtr& previous) override;
};

/// A piece with a jump: take-offs, receivers and bounce jumps, and the flight between them.
class JumpPathfindingBehaviour : public BasePathfindingBehaviour {
public:
    bool IsValidPiece(GridObject* gridObject) override { return IsJump(gridObject); }
    std::vector<PathfinderGridObjectPtr> FindPossiblePlacements(const PathfinderGridObjectPtr& trayRecord,
                                                                const PathfinderAnchor& currentAnchor,
                                                                const PathfinderGridObjectPtr& previous) override;
    PathfinderAnchor FindNextConnectionAnchor(PathfinderPath& path) override;
    bool CanPathConnectToGridObject(PathfinderPath& path, const PathfinderGridObject* target,
                                    TrackPieceComponent* targetTrack) override;
    bool CanPathBeFollowedByGridObject(PathfinderPath& path, const PathfinderGridObjectPtr& trayRecord) override;

    static bool IsJump(GridObject* gridObject);
    static bool IsContantJump(GridObject* gridObject);
    static bool IsBounceJump(GridObject* gridObject);
    static bool IsStarterJump(GridObject* gridObject);
    static bool IsReceiverJump(GridObject* gridObject);
    /// Moves the anchor's coordinate along its direction to the next multiple of half a tile.
    void SnapAnchorToTileEdge(PathfinderAnchor& anchor) const;
    /// The longest jump, in tiles, of the object's first track piece after the road before it.
    int GetJumpDistance(const PathfinderPath& path, GridObject* jumpGridObject);

private:
    /// Whether the path's last track leaves the ground at its open end.
    bool IsAirborne(PathfinderPath& path, const PathfinderAnchor& openAnchor) const;

    std::vector<TrackPieceComponent*> m_TrackSearchList;  // scratch of GetJumpDistance
};

/// A larger piece with two tracks: one candidate per connecting anchor of each track.
class CrossroadPathfindingBehaviour : public BasePathfindingBehaviour {
public:
    bool IsValidPiece(GridObject* gridObject) override;
    std::vector<PathfinderGridObjectPtr> FindPossiblePlacements(const PathfinderGridObjectPtr& trayRecord,
                                                                const PathfinderAnchor& currentAnchor,
                                                                const PathfinderGridObjectPtr& previous) override;
};

/// A one-track piece whose ends are not opposite: laid by either end.
class CurvePathfindingBehaviour : public BasePathfindingBehaviour {
public:
    bool IsValidPiece(GridObject* gridObject) override;
    std::vector<PathfinderGridObjectPtr> FindPossiblePlacements(const PathfinderGridObjectPtr& trayRecord,
                                                                const PathfinderAnchor& currentAnchor,
                                                                const PathfinderGridObjectPtr& previous) override;
};

/// Any other piece: laid by its first connecting anchor.
class DefaultPathfindingBehaviour : public BasePathfindingBehaviour {
public:
    bool IsValidPiece(GridObject*) override { return true; }
    std::vector<PathfinderGridObjectPtr> FindPossiblePlacements(const PathfinderGridObjectPtr& trayRecord,
                                                                const PathfinderAnchor& currentAnchor,
                                                                const PathfinderGridObjectPtr& previous) override;
};

/// The track pieces of an object's container, in component order.
std::vector<TrackPieceComponent*> PuzzleTrackPieces(GridObject* gridObject);
/// Lane A's start or end anchor nearest to (or farthest from) a position; null without lane A.
TrackAnchor* LaneAAnchorNearest(const TrackPieceComponent* piece, Engine::Vector3 position);
TrackAnchor* LaneAAnchorFarthest(const TrackPieceComponent* piece, Engine::Vector3 position);
/// The track piece owning an anchor (null for none).
TrackPieceComponent* OwnerOfAnchor(const TrackAnchor* anchor);

}  // namespace Tamsel::Racing
