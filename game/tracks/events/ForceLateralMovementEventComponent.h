// The side pusher: a car crossing it on one of the piece's lanes is pushed
// sideways, to the right of the way the road runs or to the left, unless the
// car is invulnerable. On a piece laid backwards the push turns round with it.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "framework/tracks/events/TrackAttachedEventComponent.h"

namespace RXN {

/// Pushes a car sideways on a lane (not while it is invulnerable); the push
/// points to the right of the race direction when told so.
class ForceLateralMovementEventComponent
    : public Tamsel::Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void SetLateralStrength(float value) { _lateralStrength = value; }
    void SetTowardsRight(bool value) { _towardsRight = value; }

    static void DescribeFields(Engine::FieldTable<ForceLateralMovementEventComponent>& f);

private:
    float _lateralStrength = 0.5f;
    bool _towardsRight = true;
};

}  // namespace RXN
