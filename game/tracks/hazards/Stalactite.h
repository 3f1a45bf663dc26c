// One stalactite of a cave row: it hangs until launched and falls with its
// sound; when its tip hits a car the tip breaks off with an impact effect,
// and once the stalactite is back at rest the tip hangs again.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/tracks/collision/CollisionCastReceiver.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Tamsel::Racing {
class GridObject;
}  // namespace Tamsel::Racing

namespace Tamsel::Rallux {

/// One stalactite: its hanging tip, its receiver and its animator ("Fall"
/// trigger, "Idle" state, a state behaviour reporting "idle").
class Stalactite : public Engine::Behaviour {
public:
    static constexpr std::string_view FALL_TRIGGER = "Fall";
    static constexpr std::string_view IDLE_STATE = "Idle";
    static constexpr std::string_view IDLE_STATE_ID = "idle";

    void Initialize(Racing::GridObject* associatedGridObject);
    void Launch();
    /// Out of the idle state or on its way between states (no animator: never).
    bool IsFalling() const;
    /// The tip hit a car: hidden, with the impact effect.
    void OnCollided();
    /// Back in the idle state: the tip hangs again.
    void OnAnimationEntered(const std::string& animationID);
    void OnDestroy() override;

    Engine::Animator* Animator() const { return _stalactiteAnimation.get(); }
    Engine::GameObject* Bottom() const { return _stalactiteBottom.get(); }
    Racing::CollisionCastReceiver* Receiver() const { return _collisionCastReceiver.get(); }
    void SetParts(Engine::GameObject* bottom, Racing::CollisionCastReceiver* receiver, Engine::Animator* animator);

    /// The tip's collider is on only from the launch until the stalactite hangs
    /// idle again (for tips whose fall the animator does not move).
    void SetHitOnlyWhileFalling(bool value) { _hitOnlyWhileFalling = value; }

    static void DescribeFields(Engine::FieldTable<Stalactite>& f);

private:
    void Unsubscribe();
    void EnableTip(bool enabled) const;

    Engine::Ref<Engine::GameObject> _stalactiteBottom;
    Engine::Ref<Racing::CollisionCastReceiver> _collisionCastReceiver;
    Engine::Ref<Engine::Animator> _stalactiteAnimation;
    Engine::Ref<Engine::ParticleSystem> _impactParticle;
    bool _hitOnlyWhileFalling = false;
};

}  // namespace Tamsel::Rallux
