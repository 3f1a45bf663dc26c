// A camera cue on the road (the anticipation before a jump, by default): in a
// race, a car driving past it asks the race camera following it to change
// state.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/tracks/events/TrackEventSupport.h"

namespace Tamsel::Racing {

/// Asks the car's race camera for a change of state.
class CameraTrackEventComponent : public TrackEffectComponent {
public:
    using eEventType = VehicleCameraChangeStateEvent::eEventType;
    void Trigger(VehicleBase* vehicleBase) override;
    void SetEventType(eEventType type) { m_EventType = type; }

    static void DescribeFields(Engine::FieldTable<CameraTrackEventComponent>& f);

private:
    eEventType m_EventType = eEventType::JUMP_ANTICIPATION_ENTER;
};

}  // namespace Tamsel::Racing
