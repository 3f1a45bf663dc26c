// One of a car's own particle effects (its drift smoke, its grinding sparks)
// playing while the car is on a stretch of road.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/framework/enums/GameEnums.h"
#include "game/tracks/events/TrackEventSupport.h"

namespace Tamsel::Racing {

/// One of the car's own particle effects while it is inside.
class VehicleParticleAttachedEventComponent : public TrackEffectComponent {
public:
    using eVFXType = GameEnums::eVFXType;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(TrackEffectEvent* trackAttachedEvent, VehicleBase* vehicleBase) override;
    void SetVFXType(eVFXType type) { m_VFXType = type; }

    static void DescribeFields(Engine::FieldTable<VehicleParticleAttachedEventComponent>& f);

private:
    eVFXType m_VFXType{};
};

}  // namespace Tamsel::Racing
