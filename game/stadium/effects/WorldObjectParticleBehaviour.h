// Plays or stops a world object's particle effects when a trigger fires it:
// its own particle systems (all, or one at random), or a pooled effect of the
// scene's particle provider placed at an anchor, or on the point of a
// collider's bounds nearest the current truck. Own systems may stop when the
// state ends.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/stadium/effects/SandboxVFXHandler.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

class WorldObjectParticleBehaviour : public WorldObjectBehavior {
public:
    // Scene data (tests and the breakables set it before Initialize).
    void SetUsePooledParticles(bool value) { _usePooledParticles = value; }
    const std::string& ParticleName() const { return _particleName; }
    void SetParticleName(std::string name) { _particleName = std::move(name); }
    void SetParticleLayer(int layer) { _particleLayer = layer; }
    void SetAnchor(Engine::Transform* anchor) { _anchor = anchor; }
    void SetCollider(Engine::Collider* collider) { _collider = collider; }
    void AddParticleSystem(Engine::ParticleSystem* system) { _particleSystems.emplace_back(system); }
    void SetPlayRandomParticle(bool value) { _playRandomParticle = value; }
    void SetStopParticleOnDeactivate(bool value) { _stopParticleOnDeactivate = value; }
    void SetStopOnTrigger(bool value) { _stopOnTrigger = value; }

    void Initialize(WorldObjectContext* context) override;
    void CleanUp() override;
    void DeactivateBehavior() override;
    void TriggerBehavior() override;
    /// Places a free pooled effect and plays it (nothing without the
    /// handler, the anchor, a free effect, or a truck when placed on the collider).
    void PlayParticleEffect();

    static void DescribeFields(Engine::FieldTable<WorldObjectParticleBehaviour>& fields);

private:
    void StopOwnSystems();

    bool _usePooledParticles = false;
    std::string _particleName;
    int _particleLayer = -1;
    Engine::Ref<Engine::Transform> _anchor;
    Engine::Ref<Engine::Collider> _collider;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particleSystems;
    bool _playRandomParticle = false;
    bool _stopParticleOnDeactivate = false;
    bool _stopOnTrigger = false;
    Engine::Ref<Services::SandboxVFXHandler> _vfxHandler;  // taken at start when pooled
};

}  // namespace KOVA::WorldObjects
