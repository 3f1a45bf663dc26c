// The car's off-ground simulation: it owns the flight's parts and builds one flight in their calling order.
// Stand-in: the take-off and the car's records gathered from the car's parts, and the run-time outcomes of a flight's points (bounces, collision casts, slow-downs).
// The flight is asked for with what the car says (set by hand), flown by
// the clock along its curve, and its last point ends it: an attach to its
// lane, or (ground, tile) a hit of the ground.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/math/Quaternion.h"
#include "game/framework/math/ThreeDimensionalAnimationCurve.h"
#include "game/vehicles/BaseVehicleSimulationHandler.h"
#include "game/vehicles/SimulationPathProcessor.h"
#include "game/vehicles/SimulationPathReshaper.h"
#include "game/vehicles/SimulationTransformAnimationHandler.h"
#include "game/vehicles/TrajectoryAdjustmentHandler.h"
#include "game/vehicles/VehicleSimulationDataPoint.h"
#include "game/vehicles/car/FlightSurroundings.h"
#include "game/vehicles/car/OffGroundLandingArea.h"
#include "game/vehicles/car/OffGroundSimulationPathGenerator.h"

namespace Tamsel::Racing {

class GridHandler;
class IVehicleStuntController;
class PowerUpSimulationBehavioursHandler;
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

    /// Takes the scene's grid handler and readies the flight's parts.
    void Initialize(VehicleSimulationController* vehicleSimulationController, TRVehicleBase* trackFollower) override;
    void CleanUp() override;
    /// The callbacks of a flight that lands on a lane or hits the ground.
    void SetCallbacks(AttachCallback onSimulationAttachToTrack, HitGroundCallback onSimulationHitGround);
    /// The flying car (the finish line asks about it) and the power-up behaviours offered each flight.
    void SetVehicle(const VehicleComponent* vehicle);
    void SetPowerUpBehaviours(PowerUpSimulationBehavioursHandler* behaviours) { m_PowerUpBehaviours = behaviours; }
    void SetStuntController(IVehicleStuntController* stunts) { m_StuntController = stunts; }

    /// Builds the flight: the simulation reset, the path generated, processed and reshaped, offered
    /// the behaviours, mapped to the curve, and its schedules built and offered; an empty path hits
    /// the ground at once. False for an empty path.
    bool GenerateSimulationData(bool resetBounceCollisionCount, const sOffGroundFlightRequest& request);
    /// Every pooled point freed, the path and the clock cleared.
    void ResetSimulation();
    /// The clock starts with the flight.
    void StartSimulation() override { m_TimeSinceSimulationStarted = 0.0f; }
    /// The clock advances; the car is placed on the curve and turned and spun by the schedules;
    /// reaching the last point ends the flight by its state.
    void UpdateSimulation(float deltaTime) override;

    bool IsBouncing() const { return m_CurrentBounceCount > 0; }
    int m_CurrentBounceCount = 0;
    /// Pieces the landing help leaves out.
    std::vector<int> m_TrajectoryAdjustmentExclusions;

    const std::vector<VehicleSimulationDataPoint*>& CurrentSimulationPath() const { return m_CurrentSimulationPath; }
    const ThreeDimensionalAnimationCurve& SimulationCurve() const { return m_SimulationCurve; }
    float TimeSinceSimulationStarted() const { return m_TimeSinceSimulationStarted; }
    bool HasLanded() const { return m_HasLanded; }
    SimulationDataPointsHandler& DataPointPool() { return m_DataPointPool; }
    TrajectoryAdjustmentHandler& TrajectoryAdjustment() { return m_TrajectoryAdjustmentHandler; }
    SimulationTransformAnimationHandler& TransformAnimation() { return m_TransformAnimationHandler; }
    bool PerformedJumpTrick() const override { return m_TransformAnimationHandler.PerformedJumpTrick(); }
    OffGroundSimulationPathGenerator& PathGenerator() { return m_PathGenerator; }

private:
    void EndFlight(const VehicleSimulationDataPoint& last);

    SimulationDataPointsHandler m_DataPointPool;
    OffGroundSimulationPathGenerator m_PathGenerator;
    SimulationPathProcessor m_PathProcessor;
    SimulationPathReshaper m_PathReshaper;
    TrajectoryAdjustmentHandler m_TrajectoryAdjustmentHandler;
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

    std::vector<VehicleSimulationDataPoint*> m_CurrentSimulationPath;
    ThreeDimensionalAnimationCurve m_SimulationCurve;
    float m_TimeSinceSimulationStarted = 0.0f;
    bool m_HasLanded = false;
};

}  // namespace Tamsel::Racing
