// A camera nudge on a stretch of road: in a race, the camera following a car
// that drives in eases its look-at point by an offset, and eases back when
// the car leaves.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/tracks/events/TrackEventSupport.h"

namespace Tamsel::Racing {

/// Moves the look-at point of the car's race camera, and back at the end.
class CameraAdjustmentTrackEvent : public TrackEffectComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(TrackEffectEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    void SetLookAtDelta(Engine::Vector3 delta) { m_LookAtDelta = delta; }

    static void DescribeFields(Engine::FieldTable<CameraAdjustmentTrackEvent>& f);

private:
    Engine::Vector3 m_LookAtDelta;
    float m_LerpTime = 0.3f;
};

}  // namespace Tamsel::Racing
