// The car's track follower over the track package's follower.
// Stand-in: the car's own driving (direction from its controller, lane paths' base lengths, sideways velocity).
// It holds what the track effects use so far: the car it belongs to, its
// direction and ratio on the current path, the move report after every
// step, the pending sideways push taken once per move, and the order in
// which a step's events fire (those of the path it left first).
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "framework/tracks/vehicle/VehicleBase.h"

namespace Tamsel::Racing {

class VehicleComponent;

class TRVehicleBase : public Gameplay::Tracks::Vehicle::VehicleBase {
public:
    VehicleComponent* GetVehicleComponent() const { return m_VehicleComponent.get(); }
    void SetVehicleComponent(VehicleComponent* car);
    void SetTriggerTrackAttachedEvents(bool value) { m_TriggerTrackAttachedEvents = value; }

    /// On a path and travelling toward its end anchor.
    bool IsTowardEndOfTrackPath() const { return CurrentTrackPath() != nullptr && IsTowardEnd(); }
    /// The travel ratio on the current path, clamped to 0..1 (NaN without a path).
    float GetCurrentTrackRatio() const;
    /// That ratio as a path ratio.
    float GetCurrentTrackPathRatio() const;

    /// The path the vehicle was on at the start of its last move.
    Gameplay::Tracks::Track::TrackPath* PreviousMoveByTrackPath() const { return m_PreviousMoveByTrackPath.get(); }

    /// The base move, then the sideways push is taken and OnVehicleMoved raised.
    bool MoveBy(float distance) override;
    /// The events of the path the step left fire before those of the path it entered.
    void TriggerAllTrackAttachedEvents(const std::vector<TrackAttachedEvent*>* events) override;

    /// Where the car is across the road: -1 at the left edge, 1 at the right.
    float WidthRatio() const { return m_WidthRatio; }
    void SetWidthRatio(float value) { m_WidthRatio = value; }

    /// Raised with the follower after each move.
    Tamsel::Event<TRVehicleBase*>& OnVehicleMoved() { return m_OnVehicleMoved; }
    /// Whether the car plays the effects the road's sides give it (guardrail sparks).
    bool PlayTrackSideVFX() const { return m_PlayTrackSideVFX; }
    void SetPlayTrackSideVFX(bool value) { m_PlayTrackSideVFX = value; }
    /// The sideways velocity the pushes added.
    float LateralVelocity() const { return m_LateralVelocity; }

private:
    Engine::Ref<VehicleComponent> m_VehicleComponent;
    Tamsel::Event<TRVehicleBase*> m_OnVehicleMoved;
    float m_LateralVelocity = 0.0f;
    float m_WidthRatio = 0.0f;
    bool m_PlayTrackSideVFX = true;
};

}  // namespace Tamsel::Racing
