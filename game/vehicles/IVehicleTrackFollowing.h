// What the car's driving asks of the road's lane paths and pieces: the free
// move of the track follower across the road's width, its placement on the
// surface, its direction and next path, the distances along the pieces, and
// the few piece facts the simulation and the driving controller read (a
// lane's piece and original path, the race path, the pieces' car events).
// The follower hands the move's state (its TrackFollowingState) to the calls
// that read or write it. The road's side (game/driving) answers it as a
// racing service that the stage registers; without it the follower keeps
// the track package's exact movement on the path.
#pragma once

#include "engine/math/Vector3.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {

class GridObjectComponent;
class TRVehicleBase;
class VehicleComponent;
struct TrackFollowingState;

class IVehicleTrackFollowing {
public:
    using TrackPath = Gameplay::Tracks::Track::TrackPath;
    virtual ~IVehicleTrackFollowing() = default;

    // --- The follower
    virtual bool MoveBy(TRVehicleBase& follower, TrackFollowingState& state, float distance) const = 0;
    virtual void InitPositionOnSurface(TRVehicleBase& follower, TrackFollowingState& state, TrackPath* path,
                                       Engine::Vector3 position) const = 0;
    virtual void UpdatePathDirectionNormal(TRVehicleBase& follower) const = 0;
    virtual TrackPath* GetNextTrackPath(const TRVehicleBase& follower) const = 0;
    /// The current piece allows drifting (its override, else its curve).
    virtual bool IsOnDriftableTrackPiece(const TRVehicleBase& follower) const = 0;
    virtual bool IsOnCurvedTrackPiece(const TRVehicleBase& follower) const = 0;

    // --- Distances
    virtual bool GetTrackDistances(const TRVehicleBase& follower, TrackFollowingState& state, TrackPath* trackPath,
                                   float distanceRatio, float widthRatio, float& trackDistance,
                                   float& widthDistance) const = 0;
    virtual GridObjectComponent* GetTrackLocation(const TRVehicleBase& follower, TrackFollowingState& state,
                                                  float trackDistance, float& currentRatio) const = 0;
    virtual Engine::Vector3 GetAheadPositionOriginalPath(TRVehicleBase& follower, float distance,
                                                         TrackPath*& aheadOriginalTrackPath) const = 0;

    // --- Lane paths and pieces
    /// A lane's original path (the piece's own, or the lane itself on a split piece); null for other paths.
    virtual TrackPath* GetOriginalTrackPath(const TrackPath* path) const = 0;
    /// A lane's piece; null for other paths.
    virtual GridObjectComponent* GetTrackPiece(const TrackPath* path) const = 0;
    virtual bool IsSamePieceAs(const TrackPath* path, const TrackPath* other) const = 0;
    /// Whether a validated race path exists, and whether it holds the piece.
    virtual bool HasValidRacePath() const = 0;
    virtual bool IsInValidRacePath(const GridObjectComponent* piece) const = 0;
    /// On the valid race path, and a car going that way (toward the path's end anchor or not) runs the way
    /// the race does.
    virtual bool IsInValidRacePathAndDirection(const GridObjectComponent* piece, bool goingTowardsEnd) const = 0;
    virtual void TriggerVehicleAttachedEvents(GridObjectComponent* piece, VehicleComponent* vehicle) const = 0;
    virtual void TriggerVehicleDetachedEvents(GridObjectComponent* piece, VehicleComponent* vehicle) const = 0;
};

}  // namespace Tamsel::Racing
