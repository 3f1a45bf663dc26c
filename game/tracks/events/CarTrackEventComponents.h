// The track effects that act on the cars that pass them: stat modifiers
// (and the speed bump on top of them), track boosts, drift zones, autopilot
// stretches and sideways pushes. Each hangs on a track-attached event or on
// a zone; its trigger is a car passing the event or entering the zone, its
// end the paired end event or the car leaving the zone.
#pragma once

#include <memory>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTable.h"
#include "framework/tracks/events/TrackAttachedEventComponent.h"
#include "game/audio/GameAudioEvents.h"
#include "game/racing/VehicleRacingEvents.h"

namespace Tamsel::Racing {

class StatsModifiers;
class TRVehicleBase;
class VehicleComponent;

/// The car a follower drives, when the follower is a car's.
VehicleComponent* TrackEventCarOf(Gameplay::Tracks::Vehicle::VehicleBase* vehicleBase);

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

/// A stat modifier whose car bounces over the bump while it lasts.
class SpeedBumpEventComponent : public StatModifierTrackAttachedEventComponent {
public:
    void StartVehicleVFX(VehicleBase* vehicleBase) override;
    void StopVehicleVFX(VehicleBase* vehicleBase) override;
};

/// A track boost of three seconds.
class BoostTrackEventComponent : public Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent {
public:
    static constexpr float TRACK_BOOST_DURATION = 3.0f;
    void Trigger(VehicleBase* vehicleBase) override;
};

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

/// The car drives itself along the stretch.
class AutopilotEventComponent : public Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void OnEndTrackAttachedEventTriggered(
        Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent* trackAttachedEvent,
        VehicleBase* vehicleBase) override;
};

}  // namespace Tamsel::Racing

namespace RXN {

/// Pushes a car sideways on a lane (not while it is invulnerable); the push
/// points to the right of the race direction when told so.
class ForceLateralMovementEventComponent
    : public Tamsel::Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventComponent {
public:
    void Trigger(VehicleBase* vehicleBase) override;
    void SetLateralStrength(float value) { _lateralStrength = value; }
    void SetTowardsRight(bool value) { _towardsRight = value; }

    static void DescribeFields(Engine::FieldTable<ForceLateralMovementEventComponent>& f);

private:
    float _lateralStrength = 0.5f;
    bool _towardsRight = true;
};

}  // namespace RXN
