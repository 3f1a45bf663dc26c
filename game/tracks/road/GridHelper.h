// Geometric queries over the placed road pieces and the tiles, for the
// builder's hints and tutorials: the road pieces found along a direction,
// whether an anchor faces back along a direction in line with a point, the
// nodes a jump leaves from, whether a jump reaches a landing anchor, and
// connecting a piece to an anchor. None keeps state; main thread only (they
// share the road queries' scratch lists).
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Tamsel::Gameplay::Tracks::Track {
class TrackAnchor;
}

namespace Tamsel::Racing {

class CollisionManager;
class GridHandler;
class GridObject;
class RacePath;
class Tile;
class TrackJumpData;
class TrackPieceComponent;

class GridHelper {
public:
    using TrackAnchor = Gameplay::Tracks::Track::TrackAnchor;
    using TrackPiecePredicate = std::function<bool(TrackPieceComponent*)>;

    /// Searching along a direction stops short of this distance.
    static constexpr float DIRECTION_SEARCH_DISTANCE = 100.0f;

    /// The tile past the end of the race: past a lone start piece, else past
    /// the last piece's open end; null for a path of one piece or none.
    static Tile* GetRaceEndNextTile(const RacePath* validPath);
    /// The tile in front of the start piece's exit while the start piece stands alone, else null.
    static Tile* TryGetUnconnectedStartPieceNextTile();

    /// Fills `trackPieceSearchList` with the road pieces that pass the
    /// predicate on the tiles along the direction, a tile width apart (at
    /// least 1), up to the first point off the grid. Nothing when no tile
    /// lies under the start or this direction was already searched (it is
    /// added to `calculatedDirections` otherwise).
    static void GetAllTracksInDirection(Engine::Vector3 anchorPlacedPosition, Engine::Vector3 direction,
                                        const TrackPiecePredicate& predicate,
                                        std::vector<TrackPieceComponent*>& trackPieceSearchList,
                                        std::vector<Engine::Vector3>& calculatedDirections);

    /// The piece's jump anchors, or else the nodes of all its connecting anchors.
    static std::vector<Engine::Transform*> GetJumpAnchorTransforms(TrackPieceComponent* trackPieceComponent);

    /// True when the anchor faces back along the direction, lies ahead of the
    /// start and is lined up with it within a quarter tile.
    static bool AreAnchorsInSameDirection(Engine::Vector3 startAnchorPosition, Engine::Vector3 direction,
                                          const TrackAnchor* trackAnchor);
    /// The same test for an anchor's node.
    static bool AreAnchorsInSameDirection(Engine::Vector3 startAnchorPosition, Engine::Vector3 direction,
                                          const Engine::Transform* anchorNode);

    /// The anchors' distance (2 decimals, halves to even) cut to whole tiles.
    static float JumpDistanceInWholeTiles(Engine::Vector3 jumpAnchorPosition, Engine::Vector3 landingAnchorPosition,
                                          float tileWidth);

    /// Whether a jump from the jump anchor lands on the landing anchor: within
    /// the jump's minimum and extended maximum (in tiles of the road before
    /// it), on an arc nothing blocks; `resultTrackJumpData` gets the three distances.
    static bool IsJumpInRange(TrackPieceComponent* jump, const TrackAnchor* jumpAnchor,
                              Engine::Vector3 jumpAnchorPosition, const TrackAnchor* landingAnchor,
                              Engine::Vector3 landingAnchorPosition, float slope, float gravity,
                              const CollisionManager* collisionManager, TrackJumpData& resultTrackJumpData);

    /// Turns the piece so that its anchor meets the target anchor, moves it
    /// there and attaches it to the tile under it when it lies wholly on the grid.
    static void ConnectGridObjectToAnchor(GridObject* gridObject, const TrackAnchor* gridObjectAnchor,
                                          const TrackAnchor* targetAnchor, GridHandler* gridHandler,
                                          bool simulatePosition);

private:
    static float TileWidth();
};

}  // namespace Tamsel::Racing
