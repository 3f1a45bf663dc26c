// The handler of the car's off-ground mode: a flight computed once and
// played back. When the mode starts it takes the car's initial velocity (a
// launch's, used once, else the car's heading at its speed), gathers the
// take-off from the car's parts and builds the whole flight in one pass:
// generated, processed against the road, reshaped onto a corrected
// landing, offered to the power-up behaviours, mapped onto a three-axis
// time curve and given its rotation and stunt schedules. Each step then
// moves the flight's clock (scaled by the air boost and the speed boosts,
// frozen or slowed at marked points), places the car on the curve and
// handles the points it reaches: a landing on a lane, a ground hit, a
// bounce off a tile (within the car's bounce count) or, after a capsule
// cast along the velocity, a bounce off what it hit, each bounce computing
// a new flight from there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/math/Quaternion.h"
#include "game/driving/FlightSurroundings.h"
#include "game/driving/OffGroundLandingArea.h"
#include "game/driving/OffGroundSimulationPathGenerator.h"
#include "game/driving/TrajectoryAdjustmentRoad.h"
#include "game/framework/math/ThreeDimensionalAnimationCurve.h"
#include "game/vehicles/BaseVehicleSimulationHandler.h"
#include "game/vehicles/SimulationPathProcessor.h"
#include "game/vehicles/SimulationPathReshaper.h"
#include "game/vehicles/SimulationTransformAnimationHandler.h"
#include "game/vehicles/TrajectoryAdjustmentHandler.h"
#include "game/vehicles/VehicleSimulationDataPoint.h"

namespace Tamsel::Racing {

class GridHandler;
class GridObject;
class IVehicleStuntController;
class PowerUpSimulationBehavioursHandler;
class TrackPieceComponent;
class VehicleComponent;

/// What the car says when it takes off.
struct sOffGroundFlightRequest {
    sOffGroundTakeOff takeOff;
    sFlightProcessingContext processing;
    sFlightScheduleContext schedule;
    sFlightCar car;
};

class OffGroundVehicleSimulationHandler final : public BaseVehicleSimulationHandler {
public:
    using AttachCallback = std::function<void(const std::string& trackPathID, Engine::Vector3 position)>;
    using HitGroundCallback = std::function<void()>;

    /// The vertical part of the velocity counts this much in the car's speed.
    static constexpr float VERTICAL_SPEED_SHARE = 0.6f;
    /// Collision bounces in one flight chain after which a hit counts as a ground hit.
    static constexpr int MAX_COLLISION_BOUNCE_COUNT = 16;

    /// Takes the scene's grid handler, readies the flight's parts and, until SetCallbacks says
    /// otherwise, raises the controller's landing and ground-hit events.
    void Initialize(VehicleSimulationController* vehicleSimulationController, TRVehicleBase* trackFollower) override;
    /// Resets the flight and forgets the callbacks, the car and the parts.
    void CleanUp() override;
    /// The callbacks of a flight that lands on a lane or hits the ground.
    void SetCallbacks(AttachCallback onSimulationAttachToTrack, HitGroundCallback onSimulationHitGround);
    /// The flying car (the finish line asks about it) and the power-up behaviours offered each flight.
    void SetVehicle(const VehicleComponent* vehicle);
    void SetPowerUpBehaviours(PowerUpSimulationBehavioursHandler* behaviours) { m_PowerUpBehaviours = behaviours; }
    void SetStuntController(IVehicleStuntController* stunts) { m_StuntController = stunts; }

    /// The initial velocity, then a flight from the car's present state with the bounces reset.
    void StartSimulation() override;
    /// The step: the clock, the point reached, the car on the curve, the point's outcome.
    void UpdateSimulation(float deltaTime) override;
    /// The jump kind back to none; the flight reset with its bounces and the previous jump piece.
    void EndSimulation() override;
    /// The first marked point from the last one passed that is not a landing on the lane the car
    /// last drove on; the invalid position without one. The distance is not used.
    Engine::Vector3 GetPredictedPosition(float lookAheadDistance) const override;

    /// A flight from the car's present state (a piece under it was dragged or dropped).
    void ReCalculateSimulationPath(bool resetBounceCollisionCount);
    /// Builds the flight from the car's parts (see the header's comment).
    bool GenerateSimulationData(bool resetBounceCollisionCount);
    /// Builds the flight from the take-off given; an empty path hits the ground at once. False for
    /// an empty path. Later bounces gather their take-off from the car when there is one, else
    /// from this request.
    bool GenerateSimulationData(bool resetBounceCollisionCount, const sOffGroundFlightRequest& request);
    /// Plays the given points (taken from DataPointPool(), ordered by time) as the flight: mapped
    /// onto the curve, the clock at 0, no schedules (a recorded or authored flight).
    void SetSimulationPath(const std::vector<VehicleSimulationDataPoint*>& path);
    /// The flight emptied; with `resetBounceCount` the bounces, the last collider and the exclusions
    /// too; the schedules forgotten (and the previous jump piece when asked); the pool freed.
    void ResetSimulation(bool resetBounceCount = true, bool resetPreviousJumpTrackPiece = false);
    /// The air boost's time multiplier of the flight's clock.
    void ChangeAirBoostDeltaTimeMultiplier(float multiplier);
    /// Re-aims the points' velocities along the path after their positions changed.
    void RefreshSimulationVelocitiesPostAdjustment();

    /// The piece of the first landing on a piece's lane that takes cars; none otherwise.
    TrackPieceComponent* GetLandingTrackPieceComponenet() const;
    Engine::Component* GetLandingTrackPieceComponent() const override;
    /// The container grid object of the piece of the lane the car last drove on.
    GridObject* GetLastAttachedGridObject() const;

    /// The velocity becomes `velocity`; the signed speed its level part with the vertical at 0.6,
    /// limited to the maximum speed when asked, negative against the car's last forward.
    void UpdateVelocityVectorAndValue(Engine::Vector3 velocity, bool limitByMaxVelocity);
    /// The signed speed of a velocity (as above, without the limit).
    static float SignedSpeed(Engine::Vector3 velocity, Engine::Vector3 lastAttachedForward);

    bool IsBouncing() const { return m_CurrentBounceCount > 0; }
    bool CanBounce() const;
    int CurrentBounceCount() const { return m_CurrentBounceCount; }
    int CollisionBounceCount() const { return m_CollisionBounceCount; }
    /// Pieces the landing correction leaves out (bounce pads bounced off in this flight).
    std::vector<int>& TrajectoryAdjustmentExclusions() { return m_TrajectoryAdjustmentExclusions; }

    const std::vector<VehicleSimulationDataPoint*>& CurrentSimulationPath() const { return m_CurrentSimulationPath; }
    const ThreeDimensionalAnimationCurve& SimulationCurve() const { return m_SimulationCurve; }
    float TimeSinceSimulationStarted() const { return m_TimeSinceSimulationModeStart; }
    /// The flight ended: landed, hit the ground, or had no points.
    bool HasLanded() const { return m_HasLanded; }
    SimulationDataPointsHandler& DataPointPool() { return m_DataPointPool; }
    TrajectoryAdjustmentHandler& TrajectoryAdjustment() { return m_TrajectoryAdjustmentHandler; }
    SimulationTransformAnimationHandler& TransformAnimation() { return m_TransformAnimationHandler; }
    bool PerformedJumpTrick() const override { return m_TransformAnimationHandler.PerformedJumpTrick(); }
    OffGroundSimulationPathGenerator& PathGenerator() { return m_PathGenerator; }

private:
    void CacheInitialData();
    sOffGroundFlightRequest GatherFlightRequest() const;
    const VehicleSimulationDataPoint* TryGetNextNewProcessingDataPoint(int& index) const;
    void UpdateVehicleStatePostSimulationStep(const VehicleSimulationDataPoint& point, float stepTime);
    bool TryCollisionCast(float stepTime, Engine::Vector3& normal, Engine::Component*& receiver);
    void HitGround();
    /// Clears the car's trick flags once a flight has ended.
    void ResetTrickValues();
    VehicleSimulationData* Data() const;
    VehicleComponent* Car() const;

    SimulationDataPointsHandler m_DataPointPool;
    OffGroundSimulationPathGenerator m_PathGenerator;
    SimulationPathProcessor m_PathProcessor;
    SimulationPathReshaper m_PathReshaper;
    TrajectoryAdjustmentHandler m_TrajectoryAdjustmentHandler;
    TrajectoryAdjustmentRoad m_TrajectoryAdjustmentRoad;
    SimulationTransformAnimationHandler m_TransformAnimationHandler;
    FlightSurroundings m_Surroundings;
    OffGroundLandingArea m_LandingArea;
    const GridHandler* m_GridHandler = nullptr;
    const VehicleComponent* m_Vehicle = nullptr;
    PowerUpSimulationBehavioursHandler* m_PowerUpBehaviours = nullptr;
    IVehicleStuntController* m_StuntController = nullptr;
    AttachCallback m_OnSimulationAttachToTrack;
    HitGroundCallback m_OnSimulationHitGround;
    Engine::RandomGenerator m_Random{0};
    sFlightScheduleContext m_ScheduleContext;
    sOffGroundFlightRequest m_LastRequest;
    std::string m_LandingPathID;

    std::vector<VehicleSimulationDataPoint*> m_CurrentSimulationPath;
    ThreeDimensionalAnimationCurve m_SimulationCurve;
    float m_TimeSinceSimulationModeStart = -1.0f;
    int m_PrevEvaluatedSimulationPoint = -1;
    int m_CurrentBounceCount = 0;
    int m_CollisionBounceCount = 0;
    int m_LastCollidedObjectInstanceId = -1;
    std::vector<int> m_TrajectoryAdjustmentExclusions;
    bool m_HasLanded = false;
};

}  // namespace Tamsel::Racing
