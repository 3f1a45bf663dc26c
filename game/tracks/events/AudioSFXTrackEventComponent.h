// A pair of one-shot stadium sounds on a stretch of road: one when a car
// (by default only a player's) drives in, the other when it drives out.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/audio/GameAudioEvents.h"
#include "game/tracks/events/TrackEventSupport.h"

namespace RXN {

/// A one-shot sound on entry and another on exit.
class AudioSFXTrackEventComponent : public Tamsel::Racing::TrackEffectComponent {
public:
    using eStadiumAudioEvent = Tamsel::Racing::Audio::StadiumAudioEvents::eEventType;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(Tamsel::Racing::TrackEffectEvent* trackAttachedEvent,
                                          VehicleBase* vehicleBase) override;
    void SetEvents(eStadiumAudioEvent enter, eStadiumAudioEvent exit) {
        m_EnterSFX = enter;
        m_ExitSFX = exit;
    }

    static void DescribeFields(Engine::FieldTable<AudioSFXTrackEventComponent>& f);

private:
    bool m_PlayersOnly = true;
    eStadiumAudioEvent m_EnterSFX = eStadiumAudioEvent::NONE;
    eStadiumAudioEvent m_ExitSFX = eStadiumAudioEvent::NONE;
};

}  // namespace RXN
