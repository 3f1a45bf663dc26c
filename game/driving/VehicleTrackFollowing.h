// The road's side of the car's driving (IVehicleTrackFollowing): the track
// follower's free move over a piece's lane paths (window search, next path,
// snapping and pitch, steering, the guardrail clamp, drifting, the steering
// assist, the maximum velocity by turn rate, attached events and the
// dinosaur ambience), its placement on the road surface, its direction and
// next path, the distances along the pieces, and the piece facts the
// simulation and the driving controller read. The stage registers one.
#pragma once

#include "game/vehicles/IVehicleTrackFollowing.h"

namespace Tamsel::Racing {

class VehicleTrackFollowing final : public IVehicleTrackFollowing {
public:
    bool MoveBy(TRVehicleBase& follower, float distance) const override;
    void InitPositionOnSurface(TRVehicleBase& follower, TrackPath* path, Engine::Vector3 position) const override;
    void UpdatePathDirectionNormal(TRVehicleBase& follower) const override;
    TrackPath* GetNextTrackPath(const TRVehicleBase& follower) const override;
    bool IsOnDriftableTrackPiece(const TRVehicleBase& follower) const override;
    bool IsOnCurvedTrackPiece(const TRVehicleBase& follower) const override;

    bool GetTrackDistances(TRVehicleBase& follower, TrackPath* trackPath, float distanceRatio, float widthRatio,
                           float& trackDistance, float& widthDistance) const override;
    GridObjectComponent* GetTrackLocation(TRVehicleBase& follower, float trackDistance,
                                          float& currentRatio) const override;
    Engine::Vector3 GetAheadPositionOriginalPath(TRVehicleBase& follower, float distance,
                                                 TrackPath*& aheadOriginalTrackPath) const override;

    TrackPath* GetOriginalTrackPath(const TrackPath* path) const override;
    GridObjectComponent* GetTrackPiece(const TrackPath* path) const override;
    bool IsSamePieceAs(const TrackPath* path, const TrackPath* other) const override;
    bool HasValidRacePath() const override;
    bool IsInValidRacePath(const GridObjectComponent* piece) const override;
    bool IsInValidRacePathAndDirection(const GridObjectComponent* piece, bool goingTowardsEnd) const override;
    void TriggerVehicleAttachedEvents(GridObjectComponent* piece, VehicleComponent* vehicle) const override;
    void TriggerVehicleDetachedEvents(GridObjectComponent* piece, VehicleComponent* vehicle) const override;

    /// The next path of a lane: a connecting path not of the piece behind.
    static TrackPath* GetNextTrackPath(const TrackPath* lane);
};

}  // namespace Tamsel::Racing
