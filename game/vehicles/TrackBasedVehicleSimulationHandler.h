// The handler of the car's track-based mode: each step turns the engine
// acceleration, the slope, the friction, the speed limits and the stats
// modifiers into one signed speed along the path, which the driving
// controller then moves the car by. It also records the path and piece the
// car drives on and the car's axes and position, which a flight starts from.
#pragma once

#include "engine/math/Vector3.h"
#include "game/vehicles/BaseVehicleSimulationHandler.h"

namespace Tamsel::Racing {

class TrackBasedVehicleSimulationHandler : public BaseVehicleSimulationHandler {
public:
    /// Distance ahead along the path at which the slope is sampled.
    static constexpr float TRACK_SLOPE_FORWARD_DISTANCE_UNIT = 0.15f;

    void StartSimulation() override;
    void UpdateSimulation(float deltaTime) override;
    void EndSimulation() override;
    Engine::Vector3 GetPredictedPosition(float lookAheadDistance) const override;

    /// Records the current path and piece, then caches the axes and position.
    void UpdateCachedVehicleInfo();
    void CacheLastAttachedVehicleInfo();
    void UpdateLastAttachedTrackPathInfo();

    float GetRawEngineAccelerationSpeedChange() const;
    float GetTrackSlopeAccelerationSpeedChange() const { return m_TrackSlopeAcceleration * m_CurrentDeltaTime; }
    float GetFrictionSpeedChange() const;

    float TrackSlopeAcceleration() const { return m_TrackSlopeAcceleration; }
    float SlopeAccelerationAngleBasedMultiplier() const { return m_SlopeAccelerationAngleBasedMultiplier; }
    float SlopeAccelerationNormalBasedMultiplier() const { return m_SlopeAccelerationNormalBasedMultiplier; }

    /// The speed step with the engine acceleration, slope change and friction change of the step,
    /// without the follower: the bound, the excess deceleration, the floors and the applied velocity.
    struct SpeedInputs {
        float velocity = 0.0f;
        float engineAcceleration = 0.0f;
        float slopeAcceleration = 0.0f;
        float maxVelocity = -1.0f;
        float trackFriction = 0.0f;
        float deceleration = 0.0f;
        float engineDeceleration = 30.0f;
        float absoluteVelocity = -1.0f;
        float appliedVelocity = 0.0f;
        bool hasMinimumVelocity = false;
        float minimumVelocity = 0.0f;
    };
    static float StepSpeed(const SpeedInputs& in, float deltaTime);
    static float FrictionSpeedChange(const SpeedInputs& in, float deltaTime);

private:
    float ComputeSlopeAcceleration();

    float m_TrackSlopeAcceleration = 0.0f;
    float m_SlopeAccelerationAngleBasedMultiplier = 0.0f;
    float m_SlopeAccelerationNormalBasedMultiplier = 1.0f;
};

}  // namespace Tamsel::Racing
