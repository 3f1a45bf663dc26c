// The car drives by itself: toward the target velocities of its track
// markers when it has velocity markers, else on by its own acceleration,
// held to the approach speed of the jump under it (or to the plain track's
// speed) so that it clears what it meets. Its ids are AUTOPILOT and
// TRACK_SPECIFIC_AUTOPILOT; it ends only by replacement, and attaching the
// car to a track keeps it.
#pragma once

#include <optional>

#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/tracks/markers/TrackMarkers.h"
#include "game/vehicles/VehicleState.h"

namespace Tamsel::Racing {

class VehicleAutopilotState : public VehicleState {
public:
    static void DescribeFields(Engine::FieldTable<VehicleAutopilotState>& fields);
    /// The share of the maximum acceleration added each frame on plain track.
    static constexpr float AUTO_PILOT_ACCELERATION_PER_FRAME_FACTOR = 0.25f;

    explicit VehicleAutopilotState(eVehicleStateID id = eVehicleStateID::AUTOPILOT) : VehicleState(id) {}

    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CancelState() override;
    void EndState() override;
    void CleanUp() override;

    /// The markers the car follows while the state runs (none outside it).
    const Vehicles::Track::TrackMarkers* ActiveTrackMarkers() const {
        return m_ActiveMarkers ? &*m_ActiveMarkers : nullptr;
    }
    ManualUpdateTimer& BoostTimer() { return m_BoostTimer; }

    bool m_ApplyAcceleration = true;     // drive on by itself when the track has no velocity markers
    bool m_DebugUseTargetSpeed = false;  // development switch: hold m_DebugTargetSpeed instead
    float m_DebugTargetSpeed = 2.0f;
    /// The autopilot track's velocity and stunt markers: data of the car's state set.
    Vehicles::Track::TrackMarkers m_TrackMarkers;

protected:
    void UpdateSimulationController() override;

private:
    /// The engine acceleration's change toward the markers' target; false without a target.
    bool FollowMarkers();
    /// The change that holds the car to the speed of the track under it.
    float AccelerationOnOwnTrack() const;
    /// Stops the boost timer and forgets the markers.
    void Leave();

    std::optional<Vehicles::Track::TrackMarkers> m_ActiveMarkers;  // taken at start, dropped at end
    ManualUpdateTimer m_BoostTimer{0.0f};                          // advanced each frame; nothing starts it
};

}  // namespace Tamsel::Racing
