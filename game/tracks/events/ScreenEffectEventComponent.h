// A track-effect vignette (water by default) over a car's camera while the
// car is on a stretch of road, as in the underwater piece.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/tracks/events/TrackEventSupport.h"

namespace Tamsel::Racing {

/// A track-effect vignette on the car's camera while it is inside.
class ScreenEffectEventComponent : public TrackEffectComponent {
public:
    using eTrackEffectVignette = RacingModeCameraController::eTrackEffectVignette;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(TrackEffectEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    void SetVFXType(eTrackEffectVignette type) { m_VFXType = type; }

    static void DescribeFields(Engine::FieldTable<ScreenEffectEventComponent>& f);

private:
    eTrackEffectVignette m_VFXType = eTrackEffectVignette::WATER;
};

}  // namespace Tamsel::Racing
