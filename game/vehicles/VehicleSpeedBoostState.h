// A boost on the track: the car races as normal with its own copy of the
// state's boost modifier on its stats, for the stats' boost duration, and
// plays its start sound (CAR_BOOST for SPEED_BOOST, CAR_ZIPPER_BOOST for
// ZIPPER_BOOST). The engine pushes at the boosted maximum acceleration. On
// leaving, the modifier is taken off unless it times itself out. The root of
// the launch, trick, end-drift, endless and invincibility boosts; its
// invulnerability effect (shield pulse and edge outline) follows a modifier
// that makes the car invulnerable.
#pragma once

#include <memory>
#include <optional>

#include "engine/content/FieldTableFwd.h"
#include "game/audio/GameAudioEvents.h"
#include "game/vehicles/VehicleNormalRacingState.h"

namespace Tamsel::Racing {

class StatsModifiers;

class VehicleSpeedBoostState : public VehicleNormalRacingState {
public:
    static void DescribeFields(Engine::FieldTable<VehicleSpeedBoostState>& fields);
    using AudioEventType = Audio::RacingAudioEvents::eEventType;

    explicit VehicleSpeedBoostState(eVehicleStateID id = eVehicleStateID::SPEED_BOOST) : VehicleNormalRacingState(id) {}

    /// Takes its own copy of the configured modifier (the asset stays shared and untouched).
    void Initialize(MachineContext* context) override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;
    /// The car's copy of the boost modifier.
    StatsModifiers* BoostModifier() const { return m_BoostModifier.get(); }

    std::shared_ptr<StatsModifiers> m_BoostModifier;  // the configured modifier, then the car's copy

protected:
    void AddModifiers() override;
    void UpdateSimulationController() override;
    void RemoveModifiers() override;
    /// The sound on start, if any.
    virtual std::optional<AudioEventType> AudioEvent() const;
    /// Shows the shield pulse and the edge outline when the modifier makes the car invulnerable.
    void StartInvulnerabilityEffect();
    /// Hides them again, unless the shield power-up's own effect shows.
    void StopInvulnerabilityEffect();
    void PushBoostedAcceleration();
};

}  // namespace Tamsel::Racing
