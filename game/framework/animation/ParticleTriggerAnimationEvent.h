// A particle system that animation clip events play.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Tamsel {

/// Plays its particle system when a clip event calls TriggerParticleSystem.
class ParticleTriggerAnimationEvent : public Engine::Behaviour {
public:
    static constexpr std::string_view kMessageName = "TriggerParticleSystem";

    void Awake() override;
    void OnDestroy() override;
    void TriggerParticleSystem();
    void SetParticleSystem(Engine::ParticleSystem* system);

    static void DescribeFields(Engine::FieldTable<ParticleTriggerAnimationEvent>& f);

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

}  // namespace Tamsel
