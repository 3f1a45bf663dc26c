/*
 * Sends one stadium event when a qualifying car enters the stretch and another when it leaves. No
 * list of cars is kept, so each entry and each exit sounds by itself, even with other cars inside.
 */
#include "game/tracks/events/AudioSFXTrackEventComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace RXN {

using Tamsel::Racing::TrackEffectComponent;
using Tamsel::Racing::TrackEffectEvent;
using StadiumAudio = Tamsel::Racing::Audio::StadiumAudioEvents;

void AudioSFXTrackEventComponent::DescribeFields(Engine::FieldTable<AudioSFXTrackEventComponent>& f) {
    // The class has no setter for this flag: it stays true unless it is changed through this
    // table.
    f.Field("m_PlayersOnly", &AudioSFXTrackEventComponent::m_PlayersOnly);
    f.Field("m_EnterSFX", &AudioSFXTrackEventComponent::m_EnterSFX);
    f.Field("m_ExitSFX", &AudioSFXTrackEventComponent::m_ExitSFX);
}

void AudioSFXTrackEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    // The base has already run by now, also for vehicles that fail this filter.
    if (TrackEffectQualifies(vehicleBase, m_PlayersOnly)) StadiumAudio::TriggerEvent(m_EnterSFX, gameObject());
}

void AudioSFXTrackEventComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                   VehicleBase* vehicleBase) {
    if (TrackEffectQualifies(vehicleBase, m_PlayersOnly)) StadiumAudio::TriggerEvent(m_ExitSFX, gameObject());
}

}  // namespace RXN
