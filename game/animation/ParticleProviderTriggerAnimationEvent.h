// An object that animation clips switch on to play a pooled particle effect
// of the scene's effects service at its anchor.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel {

/// Plays a pooled particle effect of the scene's effects service at its
/// anchor whenever it is enabled (or a clip calls TriggerParticleSystem);
/// with _playOnlyInRace, nothing in a builder scene.
class ParticleProviderTriggerAnimationEvent : public Engine::Behaviour {
public:
    static constexpr std::string_view kMessageName = "TriggerParticleSystem";

    void Awake() override;
    void OnEnable() override { TriggerParticleSystem(); }
    void OnDestroy() override;
    void TriggerParticleSystem();

    std::string _particleSystemKey;
    Engine::Ref<Engine::Transform> _particleAnchor;
    bool _playOnlyInRace = false;

    static void DescribeFields(Engine::FieldTable<ParticleProviderTriggerAnimationEvent>& f);
};

}  // namespace Tamsel
