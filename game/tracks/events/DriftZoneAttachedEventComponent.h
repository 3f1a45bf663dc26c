// The drift zone: tells the race when a car drives into it and out of it,
// with the widest drift angle the zone allows and whether a trick can be
// done there, so the car's drifting can follow.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "framework/tracks/events/TrackAttachedEventComponent.h"
#include "game/framework/events/VehicleRacingEvents.h"

namespace Tamsel::Racing {

/// Tells the race a car entered or left a drift zone.
class DriftZoneAttachedEventComponent : public Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent {
public:
    using eMaxDriftAngle = VehicleDriftEvent::eMaxDriftAngle;

    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(
        Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent* trackAttachedEvent,
        VehicleBase* vehicleBase) override;
    void SetMaxDriftAngle(eMaxDriftAngle value) { m_MaxDriftAngle = value; }
    void SetCanPerformTrick(bool value) { m_CanPerformTrick = value; }

    static void DescribeFields(Engine::FieldTable<DriftZoneAttachedEventComponent>& f);

private:
    eMaxDriftAngle m_MaxDriftAngle = eMaxDriftAngle::MAX;
    bool m_CanPerformTrick = false;
};

}  // namespace Tamsel::Racing
