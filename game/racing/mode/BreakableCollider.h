// One of the race's breakable props, spawned by the breakable manager on a
// road piece: when a car's collision cast reaches it, a human driver hears
// one of its crash sounds, it shows its broken state (a visual of loose
// pieces, or an animator trigger when it has no such visual), turns its
// collider off and is whole again after its respawn time.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/tracks/collision/CollisionCastReceiver.h"

namespace Tamsel::Racing {

class BreakableCollider : public CollisionCastReceiver {
public:
    /// The receiver's registration, the respawn timer of `_respawnTime`, then whole.
    void Initialize(GridObject* associatedGridObject = nullptr) override;
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    /// The base update and the respawn timer.
    void UpdateCollisionCastReceiver(float deltaTime) override;
    /// Whole again: the intact visual (its loose pieces put back) or the idle trigger; collidable.
    void OnRespawn();

    /// Broken, waiting for the respawn.
    bool IsWaitingForRespawn() const { return m_RespawnTimer.IsStarted(); }

    static void DescribeFields(Engine::FieldTable<BreakableCollider>& f);

    // --- Set on the breakable asset.
    bool _usePhysics = true;                                        // the broken state is a visual of loose pieces
    Engine::Ref<Engine::GameObject> _baseVisualContainer;           // the intact visual
    Engine::Ref<Engine::GameObject> _breakableVisualContainer;      // the broken visual
    std::vector<Engine::Ref<Engine::Transform>> _breakablesPieces;  // its loose pieces, put back on respawn
    bool _useAnimation = false;  // the states are animator triggers (physics off or a container missing)
    Engine::Ref<Engine::Animator> _animator;
    std::string _playTrigger;                  // broken
    std::string _idleTrigger;                  // whole
    float _respawnTime = 2.0f;                 // seconds broken
    std::vector<std::string> _sfxOnCollision;  // sound paths, one played at random for a human driver

private:
    bool HasBrokenVisual() const { return _usePhysics && _baseVisualContainer && _breakableVisualContainer; }
    bool CanAnimate(const std::string& trigger) const { return _useAnimation && _animator && !trigger.empty(); }

    ManualUpdateTimer m_RespawnTimer;
};

}  // namespace Tamsel::Racing
