// A hit felt on the road: a car driving past it plays a machine sound at the
// car (for a player's car only, when so set) and bursts the piece's particles
// just ahead of it.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/audio/GameAudioEvents.h"
#include "game/tracks/events/TrackEventSupport.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Tamsel::Racing {

/// A machine sound at the car and a burst of particles just ahead of it.
class CarImpactParticleAttachedEventComponent : public TrackEffectComponent {
public:
    static constexpr int DEFAULT_PARTICLE_EMIT_COUNT = 30;
    using eStadiumAudioEvent = Audio::StadiumAudioEvents::eEventType;

    void Trigger(VehicleBase* vehicleBase) override;
    void SetStadiumAudioEvent(eStadiumAudioEvent value) { m_StadiumAudioEvent = value; }
    void SetPlayerOnly(bool value) { _playerOnly = value; }
    std::vector<Engine::Ref<Engine::ParticleSystem>>& ParticleSystems() { return m_ParticleSystems; }

    static void DescribeFields(Engine::FieldTable<CarImpactParticleAttachedEventComponent>& f);

private:
    eStadiumAudioEvent m_StadiumAudioEvent = eStadiumAudioEvent::NONE;
    bool _playerOnly = false;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticleSystems;
    int m_ParticleEmitCount = DEFAULT_PARTICLE_EMIT_COUNT;
};

}  // namespace Tamsel::Racing
