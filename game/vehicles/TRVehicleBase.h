// The car's track follower over the track package's follower. Instead of
// holding the car exactly on a path it lets the car drive freely across the
// road's width: a move pushes the car along its own forward, finds where it
// now is on the piece's lane paths, keeps it on the road surface, turns it
// by the steering target (the control schemes and the AI write it), clamps
// it at the guardrails, tracks drifting, and reports to the stats, the
// simulation, the particles, the sounds and the game event bus. With
// ShouldAutoDrive it keeps the base follower's exact movement. It also
// answers where the car is on the track and how far apart two cars are.
// The road's side of the move (game/driving) does the work through
// IVehicleTrackFollowing, on the move's state (TrackFollowingState) that the
// follower hands it; without it the follower moves as its base does.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "framework/core/types/MinMax.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/vehicles/TrackFollowingState.h"

namespace Tamsel::Racing {

class GridObjectComponent;
class VehicleComponent;
class VehicleRaceInputData;
class VehicleRaceParameters;

class TRVehicleBase : public Gameplay::Tracks::Vehicle::VehicleBase {
public:
    using TrackPath = Gameplay::Tracks::Track::TrackPath;

    static constexpr float DRIFT_START_PERCENTAGE = 0.95f;
    static constexpr float DRIFT_STOP_PERCENTAGE = 0.75f;
    static constexpr float LATERAL_VELOCITY_SLOW_RATE = 0.5f;
    static constexpr float DEFAULT_BOUNDS_CORRECTION_SMOOTH_DAMP_TIME = 0.35f;
    static constexpr float OFF_SMOOTH_DAMP_TIME = 0.5f;
    static constexpr float TRACK_RATIO_INCREMENT = 0.01f;
    static constexpr const char* DINO_AMB_SFX_TAG = "DINO_AMB";
    static constexpr Types::MinMaxFloat NEXT_TRACK_NEAREST_POINT_RATIO_RANGE{0.0f, 1.0f};
    /// The smallest half width of the road a car's width ratio divides by.
    static constexpr float MIN_HALF_WIDTH = 0.01f;

    TRVehicleBase();

    /// Keeps the car; the drift timer respects the global pause.
    void Initialize(VehicleComponent* vehicleComponent);
    void CleanUp();
    void OnDestroy() override;
    VehicleComponent* GetVehicleComponent() const { return m_VehicleComponent.get(); }
    /// Keeps the car and tells it about its follower (cars built by hand).
    void SetVehicleComponent(VehicleComponent* car);
    void SetTriggerTrackAttachedEvents(bool value) { m_TriggerTrackAttachedEvents = value; }

    /// The drift timer and the push decay advance with the car's scaled frame time.
    void UpdateTime(float deltaTime);
    /// The free move (the base's exact move with ShouldAutoDrive).
    bool MoveBy(float distance) override;
    void InitPositionOnSurface(TrackPath* initialTrackPath, Engine::Vector3 position);
    void UpdatePathDirectionNormal() override;
    TrackPath* GetNextTrackPath() override;
    /// The events of the path the step left fire before those of the path it entered.
    void TriggerAllTrackAttachedEvents(const std::vector<TrackAttachedEvent*>* events) override;
    /// No sideways push and no side collision remembered (a race restarts).
    void ResetParameters() {
        m_TrackFollowingState.m_LateralVelocity = 0.0f;
        m_TrackFollowingState.m_PreviousWasColliding = false;
    }

    // --- Steering and drifting
    float RotationSpeedTarget() const { return m_TrackFollowingState.m_RotationSpeedTarget; }
    void SetRotationSpeedTarget(float value) { m_TrackFollowingState.m_RotationSpeedTarget = value; }
    float CurrentRotationSpeed() const { return m_TrackFollowingState.m_CurrentRotationSpeedReadOnly; }
    void SetCurrentRotationSpeed(float value) { m_TrackFollowingState.m_CurrentRotationSpeedReadOnly = value; }
    float MaxRotationSpeedABS() const;
    float NormalizedRotationSpeed() const;
    float RotationAcceleration() const;
    /// The rate rule: toward the target at the turn acceleration, a reversal through 0.
    void UpdateRotationSpeed(float target, float frameTime);
    void HandleDriftTimer(float inputRotation, bool isBoosting);
    bool CanDrift() const;
    bool IsOnCurvedTrackPiece() const;
    bool IsDrifting() const { return m_TrackFollowingState.m_CurrentDriftState; }
    float LastDriftTime() const { return m_LastDriftTime; }
    bool MovementLocked() const { return m_IsMovementLocked; }
    void SetMovementLocked(bool value) { m_IsMovementLocked = value; }
    bool ShouldAutoDrive() const { return m_ShouldAutoDrive; }
    void SetShouldAutoDrive(bool value) { m_ShouldAutoDrive = value; }
    bool PlayTrackSideVFX() const { return m_PlayTrackSideVFX; }
    void SetPlayTrackSideVFX(bool value) { m_PlayTrackSideVFX = value; }
    bool IsHittingTrackSide() const { return m_TrackFollowingState.m_IsHittingTrackSide; }

    // --- Across the road
    /// Where the car is across the road: -1 at the left guardrail, 1 at the right.
    float CurrentWidthRatio() const { return m_TrackFollowingState.m_CurrentWidthRatio; }
    float WidthRatio() const { return m_TrackFollowingState.m_CurrentWidthRatio; }
    void SetWidthRatio(float value) { m_TrackFollowingState.m_CurrentWidthRatio = value; }
    /// The sideways velocity the pushes and contacts gave.
    float LateralVelocity() const { return m_TrackFollowingState.m_LateralVelocity; }
    void AddLateralVelocity(float value) { m_TrackFollowingState.m_LateralVelocity += value; }
    bool ShouldProcessLateralVelocity() const;
    Engine::Vector3 PreviousTrackPathWorldForward() const {
        return m_TrackFollowingState.m_PreviousTrackPathWorldForward;
    }
    Engine::Vector3 PreviousTrackPathPosition() const { return m_TrackFollowingState.m_PreviousTrackPathPosition; }
    Engine::Vector3 PreviousTrackPathUp() const { return m_TrackFollowingState.m_PreviousTrackPathUp; }

    // --- Where the car is
    /// On a path and travelling toward its end anchor.
    bool IsTowardEndOfTrackPath() const { return CurrentTrackPath() != nullptr && IsTowardEnd(); }
    /// The original path of the current lane (none for other paths).
    TrackPath* CurrentOriginalTrackPath() const;
    /// The path the vehicle was on at the start of its last move.
    TrackPath* PreviousMoveByTrackPath() const { return m_PreviousMoveByTrackPath.get(); }
    TrackPath* PreviousTrackPath() const { return PreviousMoveByTrackPath(); }
    /// The travel ratio on that path at the start of the last move.
    float PreviousMoveByTrackPathRatio() const { return m_PreviousMoveByTrackPathRatio; }
    /// Whether a move triggers the track-attached events it passed.
    bool TriggersTrackAttachedEvents() const { return m_TriggerTrackAttachedEvents; }
    /// The unclamped progress ratio on the original path; 0 without one.
    float CurrentTrackPathRatio() const;
    /// The progress ratio clamped to 0..1 (NaN without a path).
    float GetCurrentTrackRatio() const;
    /// That ratio as a path ratio.
    float GetCurrentTrackPathRatio() const;
    /// The current path's world up at the progress ratio (NaN without a path).
    Engine::Vector3 GetCurrentTrackPathPointWorldUpVector() const;

    // --- Distances
    bool GetTrackDistances(TRVehicleBase* otherVehicle, float& trackDistance, float& widthDistance);
    bool GetTrackDistances(TrackPath* trackPath, float distanceRatio, float widthRatio, float& trackDistance,
                           float& widthDistance);
    GridObjectComponent* GetTrackLocation(float trackDistance, float& currentRatio);
    virtual Engine::Vector3 GetAheadPositionOriginalPath(float distance);
    virtual Engine::Vector3 GetAheadPositionOriginalPath(float distance, TrackPath*& aheadOriginalTrackPath);

    /// Raised with the follower after each completed free move.
    Tamsel::Event<TRVehicleBase*>& OnVehicleMoved() { return m_OnVehicleMoved; }
    /// Raised when the drift state flips.
    Tamsel::Event<bool>& OnDriftingStateChanged() { return m_OnDriftingStateChanged; }

    /// The stats' runtime race parameters and input data (defaults without a car).
    const VehicleRaceParameters& RuntimeRaceParamters() const;
    const VehicleRaceInputData& RaceInputData() const;

    // --- What the road's side of the move sets on the track package's follower
    void SetIsTowardEnd(bool value) { m_IsTowardEnd = value; }
    void SetPreviousMoveByTrackPath(TrackPath* path) { m_PreviousMoveByTrackPath = path; }
    void SetPreviousMoveByTrackPathRatio(float ratio) { m_PreviousMoveByTrackPathRatio = ratio; }
    using VehicleBase::AddTraveledDistance;
    using VehicleBase::SetHasReachedLookAtEndOfPath;

private:
    void OnDriftTimerDone();

    Engine::Ref<VehicleComponent> m_VehicleComponent;  // the car this follower moves
    bool m_IsMovementLocked = false;                   // a move does not push the car forward
    Tamsel::Event<TRVehicleBase*> m_OnVehicleMoved;    // raised after each completed move
    Tamsel::Event<bool> m_OnDriftingStateChanged;      // raised when the drift state flips
    bool m_ShouldAutoDrive = false;                    // the base's exact movement on the path
    bool m_DriftTimerDone = false;                     // the wheel was held long enough to drift
    float m_LastDriftTime = 0.0f;                      // seconds since the drift timer ran out
    ManualUpdateTimer m_DriftInputTimer{0.0f};         // how long the wheel must be held to drift
    bool m_PlayTrackSideVFX = true;                    // guardrail contacts throw sparks
    TrackFollowingState m_TrackFollowingState;         // the free move's state, handed to the road
};

}  // namespace Tamsel::Racing
