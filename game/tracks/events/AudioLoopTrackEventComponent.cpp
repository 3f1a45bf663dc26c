/*
 * Keeps a list of the qualifying cars inside a stretch and sends the sound events from its
 * changes. Trigger adds a car and sends the start event; the exit removes it and sends the stop
 * event once the list is empty. Both apply the same players-only filter.
 */
#include "game/tracks/events/AudioLoopTrackEventComponent.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "framework/tracks/vehicle/VehicleBase.h"

namespace RXN {

using Tamsel::Racing::TrackEffectComponent;
using Tamsel::Racing::TrackEffectEvent;
using StadiumAudio = Tamsel::Racing::Audio::StadiumAudioEvents;

void AudioLoopTrackEventComponent::DescribeFields(Engine::FieldTable<AudioLoopTrackEventComponent>& f) {
    f.Field("m_PlayersOnly", &AudioLoopTrackEventComponent::m_PlayersOnly);
    f.Field("m_StartEvent", &AudioLoopTrackEventComponent::m_StartEvent);
    f.Field("m_StopEvent", &AudioLoopTrackEventComponent::m_StopEvent);
}

void AudioLoopTrackEventComponent::Trigger(VehicleBase* vehicleBase) {
    TrackEffectComponent::Trigger(vehicleBase);
    if (!TrackEffectQualifies(vehicleBase, m_PlayersOnly)) return;
    // Each car is counted once: a second entry without an exit changes nothing.
    if (std::find(m_VehiclesInside.begin(), m_VehiclesInside.end(), vehicleBase) != m_VehiclesInside.end()) return;
    // The start event goes out for each car added, not just the first: cars A and B driving in
    // give two starts, and their two exits give one stop.
    m_VehiclesInside.emplace_back(vehicleBase);
    StadiumAudio::TriggerEvent(m_StartEvent, gameObject());
}

void AudioLoopTrackEventComponent::OnEndTrackAttachedEventTriggered(TrackEffectEvent* /*event*/,
                                                                    VehicleBase* vehicleBase) {
    if (!TrackEffectQualifies(vehicleBase, m_PlayersOnly)) return;
    auto inside = std::find(m_VehiclesInside.begin(), m_VehiclesInside.end(), vehicleBase);
    if (inside == m_VehiclesInside.end()) return;  // an exit without its entry stops nothing
    m_VehiclesInside.erase(inside);
    // Null references are dropped before the list is tested for empty, so a car that no longer
    // exists cannot keep the loop from stopping.
    std::erase_if(m_VehiclesInside, [](const Engine::Ref<TrackEffectVehicle>& v) { return !v; });
    if (m_VehiclesInside.empty()) StadiumAudio::TriggerEvent(m_StopEvent, gameObject());
}

}  // namespace RXN
