// The police station's doors: in a race, a car passing them once is going in,
// the next time coming out, each with its door sound, and its camera flashes
// the door-impact vignette until the door's stretch ends.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "game/tracks/events/TrackEventSupport.h"

namespace Tamsel::Racing {

class VehicleComponent;

/// A police-station door: the first pass of a car is its way in, the next
/// its way out, each with its sound, and a door-impact vignette on its camera.
class DoorImpactTrackEventComponent : public TrackEffectComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(TrackEffectEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    void Reset() override { m_VehicleInsidePoliceStation.clear(); }

private:
    std::vector<Engine::Ref<VehicleComponent>> m_VehicleInsidePoliceStation;
};

}  // namespace Tamsel::Racing
