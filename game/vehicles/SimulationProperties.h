// The physics tuning shared by every car (a data asset): slope and friction
// terms of the road simulation and the gravity of flights and launches.
#pragma once

#include "engine/Event.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class SimulationProperties : public Engine::DataAsset {
public:
    float MaxTrackSlopeAcceleration() const { return m_MaxTrackSlopeAcceleration; }
    float MaxSlopeAccelerationNormalBasedMultiplier() const { return m_MaxSlopeAccelerationNormalBasedMultiplier; }
    float TrackFriction() const { return m_TrackFriction; }
    float EngineDeceleration() const { return m_EngineDeceleration; }
    float AirGravity() const { return m_AirGravity; }

    /// Raised when the values are edited while the game runs.
    Tamsel::Event<>& OnSimulationUpdated() { return m_OnSimulationValuesUpdated; }

    void OnDisable() override { m_OnSimulationValuesUpdated.Clear(); }

    static void DescribeFields(Engine::FieldTable<SimulationProperties>& fields);

private:
    float m_MaxTrackSlopeAcceleration = 1.0f;                  // largest acceleration a slope gives
    float m_MaxSlopeAccelerationNormalBasedMultiplier = 2.0f;  // slope factor upside down
    float m_TrackFriction = 2.0f;                              // speed lost per second on the road
    float m_EngineDeceleration = 30.0f;                        // speed lost per second above the maximum
    float m_AirGravity = -6.8f;                                // vertical acceleration in flight
    Tamsel::Event<> m_OnSimulationValuesUpdated;
};

}  // namespace Tamsel::Racing
