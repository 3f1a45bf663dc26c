/*
 * Applies one stat modifier when a car enters and another when it leaves. Trigger adds the first,
 * then calls StartVehicleVFX and may send a stadium sound; the end event takes the first off where
 * needed, calls StopVehicleVFX and adds the exit one. Subclasses hook in through the two VFX
 * methods.
 */
#include "game/tracks/events/StatModifierTrackAttachedEventComponent.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/tracks/events/TrackEventSupport.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

using Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent;

void StatModifierTrackAttachedEventComponent::DescribeFields(
    Engine::FieldTable<StatModifierTrackAttachedEventComponent>& f) {
    f.Field("m_RemoveExitModifierOnEnter", &StatModifierTrackAttachedEventComponent::m_RemoveExitModifierOnEnter);
    f.Field("m_StatModifier", &StatModifierTrackAttachedEventComponent::m_StatModifier);
    f.Field("m_OnExitModifier", &StatModifierTrackAttachedEventComponent::m_OnExitModifier);
    f.Field("m_JumpModifier", &StatModifierTrackAttachedEventComponent::m_JumpModifier);
    f.Field("m_StadiumAudioEvent", &StatModifierTrackAttachedEventComponent::m_StadiumAudioEvent);
}

void StatModifierTrackAttachedEventComponent::Trigger(VehicleBase* vehicleBase) {
    VehicleComponent* car = TrackEventCarOf(vehicleBase);
    // Without a stat modifier entry does nothing, even when a stadium event is set.
    if (!m_StatModifier || car == nullptr) return;
    car->GetVehicleStatsHandler().AddModifier(m_StatModifier, false);
    // Clears an exit effect still on the car from earlier, so it does not overlap the new
    // modifier.
    if (m_RemoveExitModifierOnEnter && m_OnExitModifier)
        car->GetVehicleStatsHandler().RemoveAllModifiersOfType(m_OnExitModifier);
    StartVehicleVFX(vehicleBase);
    if (m_StadiumAudioEvent == eStadiumAudioEvent::NONE) return;
    // Computer cars get the modifier but not the boost's stadium sound; the other events sound for
    // any car.
    if (m_StadiumAudioEvent == eStadiumAudioEvent::BOOST_TRACK && !car->IsHuman()) return;
    Audio::StadiumAudioEvents::TriggerEvent(m_StadiumAudioEvent, gameObject());
}

void StatModifierTrackAttachedEventComponent::OnEndTrackAttachedEventTriggered(TrackAttachedEvent* /*event*/,
                                                                               VehicleBase* vehicleBase) {
    VehicleComponent* car = TrackEventCarOf(vehicleBase);
    if (car == nullptr) return;
    if (m_StatModifier) {
        // A modifier that handles its own duration is not taken off here.
        if (!m_StatModifier->AutoHandleDuration()) car->GetVehicleStatsHandler().RemoveModifier(m_StatModifier, true);
        StopVehicleVFX(vehicleBase);
    }
    // Checked apart from m_StatModifier, so a piece can act on exit alone.
    if (m_OnExitModifier) car->GetVehicleStatsHandler().AddModifier(m_OnExitModifier, true);
}

}  // namespace Tamsel::Racing
