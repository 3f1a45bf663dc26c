// The tunnel's police sirens: a car driving in gets a copy of the siren bar on
// it while the piece's own bar hides; when it drives out the car's light show
// starts and the piece's bar comes back.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/events/TrackEventSupport.h"

namespace Tamsel::Racing {

class PoliceSirensAnimation;

/// Puts a copy of a siren bar on the car; at the end the car's light show starts.
class PoliceSirensTrackEventComponent : public TrackEffectComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(TrackEffectEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    void SetSirensTemplate(PoliceSirensAnimation* sirens);

    static void DescribeFields(Engine::FieldTable<PoliceSirensTrackEventComponent>& f);

private:
    Engine::Ref<PoliceSirensAnimation> m_SirensTemplate;
};

}  // namespace Tamsel::Racing
