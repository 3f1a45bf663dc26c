// A looping stadium sound on a stretch of road: it starts when the first car
// (or the first player's car, when players only) drives in and stops when the
// last one has left, counting each car once.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/audio/GameAudioEvents.h"
#include "game/tracks/events/TrackEventSupport.h"

namespace RXN {

/// A loop that sounds while qualifying cars are inside: each car that
/// enters starts it, the last one out stops it. Cars are counted each once.
class AudioLoopTrackEventComponent : public Tamsel::Racing::TrackEffectComponent {
public:
    using eStadiumAudioEvent = Tamsel::Racing::Audio::StadiumAudioEvents::eEventType;
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(Tamsel::Racing::TrackEffectEvent* trackAttachedEvent,
                                          VehicleBase* vehicleBase) override;
    void Reset() override { m_VehiclesInside.clear(); }
    void SetEvents(eStadiumAudioEvent start, eStadiumAudioEvent stop) {
        m_StartEvent = start;
        m_StopEvent = stop;
    }
    void SetPlayersOnly(bool value) { m_PlayersOnly = value; }
    std::size_t VehiclesInside() const { return m_VehiclesInside.size(); }

    static void DescribeFields(Engine::FieldTable<AudioLoopTrackEventComponent>& f);

private:
    bool m_PlayersOnly = true;
    eStadiumAudioEvent m_StartEvent = eStadiumAudioEvent::NONE;
    eStadiumAudioEvent m_StopEvent = eStadiumAudioEvent::NONE;
    std::vector<Engine::Ref<TrackEffectVehicle>> m_VehiclesInside;
};

}  // namespace RXN
