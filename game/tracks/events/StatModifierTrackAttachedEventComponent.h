// A change to a car's driving stats on a stretch of road (the booster's
// speed, a slowdown): the modifier is added when the car drives in and taken
// off at the end, when an exit modifier (if any) takes over; a machine sound
// may play on the way in.
#pragma once

#include <memory>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/tracks/events/TrackAttachedEventComponent.h"
#include "game/audio/GameAudioEvents.h"

namespace Tamsel::Racing {

class StatsModifiers;

/// Adds its stat modifier on entry and removes it at the end, with an exit
/// modifier and a machine sound. This family never raises OnComponentTriggered.
class StatModifierTrackAttachedEventComponent
    : public Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent {
public:
#define RACING_JUMP_MODIFIER(X) X(NONE, 0) X(PLUS_ONE_TILE, 1) X(ONE_TILE_MAX, 2)
    ENGINE_NESTED_ENUM(eJumpModifier, int, RACING_JUMP_MODIFIER)
    using eStadiumAudioEvent = Audio::StadiumAudioEvents::eEventType;

    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(
        Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent* trackAttachedEvent,
        VehicleBase* vehicleBase) override;
    virtual void StartVehicleVFX(VehicleBase* /*vehicleBase*/) {}
    virtual void StopVehicleVFX(VehicleBase* /*vehicleBase*/) {}

    const std::shared_ptr<StatsModifiers>& StatModifier() const { return m_StatModifier; }
    void SetStatModifier(std::shared_ptr<StatsModifiers> modifier) { m_StatModifier = std::move(modifier); }
    const std::shared_ptr<StatsModifiers>& OnExitModifier() const { return m_OnExitModifier; }
    void SetOnExitModifier(std::shared_ptr<StatsModifiers> modifier) { m_OnExitModifier = std::move(modifier); }
    void SetRemoveExitModifierOnEnter(bool value) { m_RemoveExitModifierOnEnter = value; }
    eJumpModifier JumpModifier() const { return m_JumpModifier; }
    void SetStadiumAudioEvent(eStadiumAudioEvent value) { m_StadiumAudioEvent = value; }

    static void DescribeFields(Engine::FieldTable<StatModifierTrackAttachedEventComponent>& f);

private:
    bool m_RemoveExitModifierOnEnter = false;
    std::shared_ptr<StatsModifiers> m_StatModifier;
    std::shared_ptr<StatsModifiers> m_OnExitModifier;
    eJumpModifier m_JumpModifier = eJumpModifier::NONE;
    eStadiumAudioEvent m_StadiumAudioEvent = eStadiumAudioEvent::NONE;
};

}  // namespace Tamsel::Racing
