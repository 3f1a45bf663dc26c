/*
 * Works out a whole flight at take-off, then plays it back by time. GenerateSimulationData turns a
 * request into pooled points, a position curve and schedules for turning and stunts;
 * UpdateSimulation reads them at the flight's clock, and EndFlight reports the landing through one
 * of two callbacks. The path holds plain pointers into the point pool, so path and pool are
 * cleared together. Initialize connects the parts and has to run before a flight is generated.
 */
#include "game/vehicles/car/OffGroundVehicleSimulationHandler.h"

#include <algorithm>
#include <cstdint>

#include "engine/Transform.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/vehicles/IVehicleStuntController.h"
#include "game/vehicles/PowerUpSimulationBehavioursHandler.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleSimulationController.h"

namespace Tamsel::Racing {

using Engine::Vector3;

void OffGroundVehicleSimulationHandler::Initialize(VehicleSimulationController* vehicleSimulationController,
                                                   TRVehicleBase* trackFollower) {
    BaseVehicleSimulationHandler::Initialize(vehicleSimulationController, trackFollower);
    // Each car draws its tricks and tumbles from its own seeded sequence.
    m_Random.InitState(static_cast<std::uint32_t>(GetInstanceID()));
    m_GridHandler = RacingServices::Get<GridHandler>();
    m_Surroundings.Initialize(m_GridHandler);
    m_LandingArea.Initialize(m_GridHandler, m_Vehicle);
    m_PathGenerator.Initialize(&m_DataPointPool, &m_LandingArea);
    m_PathProcessor.Initialize(&m_Surroundings);
    m_PathReshaper.Initialize(&m_TrajectoryAdjustmentHandler);
}

void OffGroundVehicleSimulationHandler::CleanUp() {
    // Runs first, so the path lets go of its pooled points before the parts are cleaned up.
    ResetSimulation();
    m_PathGenerator.CleanUp();
    m_PathProcessor.CleanUp();
    m_PathReshaper.CleanUp();
    m_Surroundings.CleanUp();
    m_LandingArea.CleanUp();
    m_TransformAnimationHandler.CleanUp();
    m_GridHandler = nullptr;
    m_Vehicle = nullptr;
    m_PowerUpBehaviours = nullptr;
    m_StuntController = nullptr;
    m_OnSimulationAttachToTrack = nullptr;
    m_OnSimulationHitGround = nullptr;
    m_ScheduleContext = {};
    BaseVehicleSimulationHandler::CleanUp();
}

void OffGroundVehicleSimulationHandler::SetCallbacks(AttachCallback onSimulationAttachToTrack,
                                                     HitGroundCallback onSimulationHitGround) {
    m_OnSimulationAttachToTrack = std::move(onSimulationAttachToTrack);
    m_OnSimulationHitGround = std::move(onSimulationHitGround);
}

void OffGroundVehicleSimulationHandler::SetVehicle(const VehicleComponent* vehicle) {
    m_Vehicle = vehicle;
    // The landing area was given the car known at Initialize, so a change of car has to be passed
    // on. Calling this before Initialize also works, because Initialize hands over m_Vehicle
    // again.
    m_LandingArea.Initialize(m_GridHandler, m_Vehicle);
}

// Leaves m_CurrentBounceCount alone, so a follow-up flight can still count as a bounce.
void OffGroundVehicleSimulationHandler::ResetSimulation() {
    m_DataPointPool.ResetAllDataPointsInPool();
    m_CurrentSimulationPath.clear();
    m_SimulationCurve.Reset();
    m_TimeSinceSimulationStarted = 0.0f;
    m_HasLanded = false;
}

bool OffGroundVehicleSimulationHandler::GenerateSimulationData(bool resetBounceCollisionCount,
                                                               const sOffGroundFlightRequest& request) {
    if (resetBounceCollisionCount) m_CurrentBounceCount = 0;
    ResetSimulation();
    m_Surroundings.SetCar(request.car);
    m_LandingArea.SetCar(request.car);
    sOffGroundTakeOff takeOff = request.takeOff;
    // The request's own flag is overwritten from the bounce count. With a count of 2 and no reset
    // this take-off is a bounce; with a reset the count is 0 and it is not.
    takeOff.isBouncing = IsBouncing();
    const std::vector<VehicleSimulationDataPoint*>& generated = m_PathGenerator.GeneratePath(takeOff);
    m_CurrentSimulationPath.assign(generated.begin(), generated.end());
    if (m_CurrentSimulationPath.empty()) {
        // Set before the callback, because a callback that generates a new flight clears the flag
        // and a later write here would end that flight at once.
        m_HasLanded = true;
        if (m_OnSimulationHitGround) m_OnSimulationHitGround();
        return false;
    }
    // Processing, reshaping and the power-up behaviours come before the curve is filled. The curve
    // is given each point's time and position as they stand then, so a point moved later would no
    // longer match it.
    m_PathProcessor.ProcessSimulationPath(m_CurrentSimulationPath, request.processing);
    m_PathReshaper.ProcessSimulationPath(m_CurrentSimulationPath, m_TrajectoryAdjustmentExclusions);
    if (m_PowerUpBehaviours != nullptr) m_PowerUpBehaviours->TryProcessSimulationPath(m_CurrentSimulationPath);
    for (const VehicleSimulationDataPoint* point : m_CurrentSimulationPath)
        m_SimulationCurve.AddPoint(point->m_TimeElapsed, point->m_WorldPosition);
    // Copied into the handler's own context, whose strings keep their room from flight to flight.
    m_ScheduleContext = request.schedule;
    // A request that names no road falls back to the handler's own surroundings, already set to
    // this car above.
    if (m_ScheduleContext.road == nullptr) m_ScheduleContext.road = &m_Surroundings;
    m_ScheduleContext.bounceCount = m_CurrentBounceCount;
    m_TransformAnimationHandler.CalculateVehicleTargetForwardInSimulationMode(m_CurrentSimulationPath,
                                                                              m_ScheduleContext, m_Random);
    // The behaviours get a second turn here because the turn and stunt schedules did not exist
    // when they were offered the path.
    if (m_PowerUpBehaviours != nullptr) {
        m_PowerUpBehaviours->TryProcessSimulationTargetForwardDatas(
            m_TransformAnimationHandler.VehicleTargetForwardDatas(), m_CurrentSimulationPath);
        m_PowerUpBehaviours->TryProcessSimulationStuntsDatas(m_TransformAnimationHandler.VehicleStuntsDatas(),
                                                             m_CurrentSimulationPath);
    }
    return true;
}

void OffGroundVehicleSimulationHandler::UpdateSimulation(float deltaTime) {
    BaseVehicleSimulationHandler::UpdateSimulation(deltaTime);
    if (m_HasLanded || m_CurrentSimulationPath.empty()) return;
    m_TimeSinceSimulationStarted += deltaTime;
    const VehicleSimulationDataPoint& last = *m_CurrentSimulationPath.back();
    // Holds the lookup at the last point while the clock itself may run past it. If the last point
    // is at 1.2 and a step takes the clock from 1.19 to 1.22, the car is placed at 1.2 and the
    // flight ends in that same step.
    const float time = std::min(m_TimeSinceSimulationStarted, last.m_TimeElapsed);
    if (Engine::Transform* body = m_TrackFollower != nullptr ? m_TrackFollower->transform() : nullptr) {
        body->setPosition(m_SimulationCurve.Evaluate(time));
        // An empty result means no turn is due, and the body keeps its rotation.
        if (const std::optional<Engine::Quaternion> rotation =
                m_TransformAnimationHandler.UpdateVehicleForwardInSimulationMode(time, body->forward(),
                                                                                 body->rotation()))
            body->setRotation(*rotation);
    }
    // Without a controller, stunts count as enabled.
    const bool stuntsDisabled = m_VehicleSimulationController != nullptr &&
                                m_VehicleSimulationController->GetVehicleSimulationData()._stuntsDisabled;
    if (m_StuntController != nullptr && !stuntsDisabled)
        m_TransformAnimationHandler.UpdateVehicleStuntsInSimulationMode(time, *m_StuntController);
    // Comes last so that the landing callbacks find the car already at its final position.
    if (m_TimeSinceSimulationStarted >= last.m_TimeElapsed) EndFlight(last);
}

void OffGroundVehicleSimulationHandler::EndFlight(const VehicleSimulationDataPoint& last) {
    m_HasLanded = true;
    // Any state other than ATTACH_TO_TRACK ends as a ground hit.
    if (last.m_VehicleStateAtPosition == eSimulationPointState::ATTACH_TO_TRACK) {
        if (m_OnSimulationAttachToTrack) m_OnSimulationAttachToTrack(last.m_AttachedTrackPathID, last.m_WorldPosition);
        return;
    }
    if (m_OnSimulationHitGround) m_OnSimulationHitGround();
}

}  // namespace Tamsel::Racing
