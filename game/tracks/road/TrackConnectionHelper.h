// Static questions about how road pieces hang together and how jumps fly:
// connected paths and piece chains, the free end of a path, grid directions,
// facing anchors and the ballistic arc of a launch.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector3.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackAnchor;
class TrackPath;
class TrackPiece;
}  // namespace Tamsel::Gameplay::Tracks::Track

namespace Tamsel::Racing {

class CollisionManager;
class GridHandler;
class GridObject;
class TrackPieceComponent;

class TrackConnectionHelper {
public:
    using TrackAnchor = Gameplay::Tracks::Track::TrackAnchor;
    using TrackPath = Gameplay::Tracks::Track::TrackPath;
    using TrackPiece = Gameplay::Tracks::Track::TrackPiece;

    enum class TrackConnectionDirection { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, UNKNOWN = 4 };

    /// A piece a jump can land on: the piece, its anchor facing the jump and the jump's length in tiles.
    struct sJumpLanding {
        sJumpLanding(Racing::TrackPieceComponent* trackPieceComponent, TrackAnchor* landingAnchor, int tileDistance)
            : TrackPieceComponent(trackPieceComponent), LandingAnchor(landingAnchor), TileDistance(tileDistance) {}
        Racing::TrackPieceComponent* TrackPieceComponent;  // the piece landed on
        TrackAnchor* LandingAnchor;                        // its anchor facing the jump, the car lands by
        int TileDistance;                                  // tiles from the jump anchor to the landing anchor
    };

    // --- Connections ---------------------------------------------------------

    /// Clears `output`, then adds the registered path of each of the piece's ids, once each.
    static void GetTrackPaths(TrackPiece* trackPiece, std::vector<TrackPath*>& output);
    /// Clears `output`, then adds the registered path of each id the path links to, once each.
    static void GetConnectingPaths(const TrackPath* path, std::vector<TrackPath*>& output);
    /// True when some non-null path of `listB` is in `listA`.
    static bool IsOnePathContained(const std::vector<TrackPath*>& listA, const std::vector<TrackPath*>& listB);

    /// Depth-first: `path` and every path reachable from it through links; with a grid handler a dead
    /// end also follows the jumps from its free end. With a piece list, a piece already listed stops
    /// the walk.
    static void GetAllTrackPaths(TrackPath* path, const TrackPath* previous, const TrackPath* startPath,
                                 std::vector<TrackPath*>& usedPaths, const GridHandler* gridHandler = nullptr,
                                 std::vector<TrackPieceComponent*>* uniqueTrackPieceComponents = nullptr);
    /// Whether a path of `targetPiece` can be reached from a path of `currentPiece`; the paths reached
    /// from the last path tried are left in the shared scratch list (`UsedPaths`).
    static bool CheckConnectingPaths(TrackPieceComponent* currentPiece, TrackPieceComponent* targetPiece,
                                     const GridHandler* gridHandler);
    /// Every piece reachable from the piece through path links (and jumps with a grid handler), the
    /// piece itself first.
    static void GetAllConnectedTracksPieceComponents(TrackPieceComponent* trackPieceComponent,
                                                     std::vector<TrackPieceComponent*>& outputTrackPieceComponents,
                                                     const GridHandler* gridHandler);
    /// The paths the last connected-path search reached (shared scratch, main thread only).
    static const std::vector<TrackPath*>& UsedPaths();

    /// One chain of piece connections from the piece's start (or end), stopping at a piece already
    /// listed; `isConnectedBackwards` gets, per appended piece, whether it is entered through its end.
    static void GetConnectedPathsFromAnchor(TrackPieceComponent* trackPieceComponent,
                                            std::vector<TrackPieceComponent*>& trackPieceComponents,
                                            bool fromStartAnchor, bool clearList,
                                            std::vector<bool>* isConnectedBackwards = nullptr);
    /// The piece, the chain behind its start, then the chain beyond its end.
    static void GetConnectedTracksPieceComponents(TrackPieceComponent* trackPieceComponent,
                                                  std::vector<TrackPieceComponent*>& output);

    /// The end of `path` away from where it meets `previousPath`; null when either is null.
    static TrackAnchor* GetUnconnectedAnchor(TrackPath* path, TrackPath* previousPath);
    /// The free end of a path with exactly one resolvable link; else null.
    static TrackAnchor* GetUnconnectedAnchor(TrackPath* path);
    /// The anchor of `outputAnchorPath` nearest to any anchor of `b` (first pair on ties).
    static TrackAnchor* GetClosestAnchor(TrackPath* outputAnchorPath, TrackPath* b);
    static TrackAnchor* GetClosestTrackAnchor(TrackPath* trackPath, Engine::Vector3 position);
    static TrackAnchor* GetFurthestTrackAnchor(TrackPath* trackPath, Engine::Vector3 position);
    /// Of the grid object's pieces, the one whose authored path has the anchor nearest to `position`;
    /// the anchor of that piece's lane A nearest to `position`. Null without pieces.
    static TrackAnchor* GetClosestTrackAnchor(GridObject* gridObject, Engine::Vector3 position);

    /// Only exact axis directions (after normalising) map to a grid direction.
    static TrackConnectionDirection GetDirection(Engine::Vector3 direction);
    static bool PositionsLinedUpOnGrid(Engine::Vector3 firstPosition, Engine::Vector3 secondPosition,
                                       float maxOffsetDistance);
    static bool FastApproximately(float a, float b, float threshold);

    // --- Jumps ---------------------------------------------------------------

    /// Whether the piece has an anchor straight ahead of `referenceAnchor` and facing it.
    static bool IsTrackInAnchorOrientation(TrackPieceComponent* trackPieceComponent, const TrackAnchor* referenceAnchor,
                                           TrackAnchor*& output);
    /// Whether `landingPath` has an anchor in line with the jump anchor on the grid and facing it.
    static bool AreJumpAnchorsValid(const TrackAnchor* jumpAnchor, TrackPath* landingPath);

    /// Appends to `output` the first path of the facing anchor of every new piece within the piece's
    /// jump range (extension included) ahead of `jumpAnchor`; stops at the grid's edge.
    static void FindPathsInJumpDistance(TrackPieceComponent* trackPiece, const TrackAnchor* jumpAnchor,
                                        const GridHandler* gridHandler, std::vector<TrackPath*>& output);
    /// The landings from `minJump` to `maxJump` tiles ahead that the arc reaches without obstruction,
    /// each piece once at its shortest distance. A null anchor leaves the list as it was.
    static void FindTracksInJumpDistance(TrackPieceComponent* jumpPiece, const TrackAnchor* jumpAnchor,
                                         const GridHandler* gridHandler, int minJump, int maxJump, float gravity,
                                         const CollisionManager* collisionManager,
                                         std::vector<sJumpLanding>& jumpLandings);
    /// The ramp's rise over run: its launcher's angle, else its first bounce receiver's, else the
    /// direction of lane A at its end.
    static float GetLaunchSlope(TrackPieceComponent* jumpTrackPiece);

    /// Rise over run of a direction; 0 for a vertical or zero direction.
    static float DirectionToSlope(Engine::Vector3 direction);
    static float DegreesToSlope(float degrees);

    /// The launch velocity along `slope` whose arc passes through the landing point; none when no
    /// real arc exists (landing on or above the launch line, no horizontal distance, no gravity).
    static std::optional<Engine::Vector3> GetLaunchVelocity(float slope, Engine::Vector3 launchPosition,
                                                            Engine::Vector3 landingPosition, float gravity);
    static Engine::Vector3 GetPosition(Engine::Vector3 startPosition, Engine::Vector3 velocity,
                                       Engine::Vector3 acceleration, float t);
    static Engine::Vector3 GetCurrentVelocity(Engine::Vector3 initialVelocity, Engine::Vector3 acceleration,
                                              float time);
    /// The later time at which the height reaches the target's; none when it never does (or when the
    /// vertical acceleration is zero).
    static std::optional<float> GetTimeToReachPostion(Engine::Vector3 startPosition, Engine::Vector3 initialVelocity,
                                                      Engine::Vector3 acceleration, Engine::Vector3 targetPosition);
    /// Whether something on the collision layer lies on the arc (start, apex, landing), by two ray
    /// casts; a collider without a receiver or with an obstacle receiver blocks, a bounce receiver
    /// never does. An arc that cannot be flown counts as blocked, and then nothing is cast.
    static bool IsJumpPathBlocked(Engine::Vector3 jumpStartPosition, float launchSlope, Engine::Vector3 landingPosition,
                                  float gravity, const CollisionManager* collisionManager);
};

}  // namespace Tamsel::Racing
