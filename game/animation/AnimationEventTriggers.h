// Objects that animation clips switch on to make an effect: a looping path
// follower, and a 3D sound played each time the component is enabled.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/tracks/track/BezierPathObject.h"
#include "game/audio/AudioSourceData.h"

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

/// Follows its path and starts again from the beginning at the end.
class BezierPathObjectLoop : public Gameplay::Tracks::Track::BezierPathObject {
public:
    void Update() override;
    /// One frame of the given length (the frame update uses the frame time).
    void Step(float deltaTime) { Follow(deltaTime, true); }

    static void DescribeFields(Engine::FieldTable<BezierPathObjectLoop>& f);
};

}  // namespace Tamsel

namespace Tamsel::Racing {

/// Plays a random sound of `_randomSFX` at the anchor whenever it is enabled.
class Trigger3DAudioAnimationEvent : public Engine::Behaviour {
public:
    void OnEnable() override;

    std::vector<std::string> _randomSFX;
    Engine::Ref<Engine::GameObject> _playAnchor;
    AudioSourceData _audioSourceData;

    static void DescribeFields(Engine::FieldTable<Trigger3DAudioAnimationEvent>& f);
};

}  // namespace Tamsel::Racing
