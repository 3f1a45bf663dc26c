/*
 * Runs one stalactite from hanging to falling and back to rest. Initialize subscribes to the
 * receiver's hits and to the animator's state reports, so it has to run before Launch for a hit to
 * break the tip. Launch only fires the fall trigger, a hit hides the tip, and the animator's
 * return to idle shows it again. No fall state is stored: IsFalling reads it from the animator.
 */
#include "game/tracks/hazards/Stalactite.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/animation/AnimationStateBehaviour.h"
#include "game/grid/GridObject.h"

namespace Tamsel::Rallux {

using StadiumAudio = Racing::Audio::StadiumAudioEvents;

void Stalactite::SetParts(Engine::GameObject* bottom, Racing::CollisionCastReceiver* receiver,
                          Engine::Animator* animator) {
    _stalactiteBottom = bottom;
    _collisionCastReceiver = receiver;
    _stalactiteAnimation = animator;
}

void Stalactite::Initialize(Racing::GridObject* associatedGridObject) {
    if (_collisionCastReceiver) {
        _collisionCastReceiver->Initialize(associatedGridObject);
        _collisionCastReceiver->OnCollision.Add({this, &Stalactite::OnCollided});
    }
    // The tip starts harmless when it may hit only during a fall, and Launch switches it on.
    EnableTip(false);
    if (!_stalactiteAnimation) return;
    for (auto* behaviour : _stalactiteAnimation->GetBehaviours<KOVA::Animation::AnimationStateBehaviour>())
        behaviour->OnStateEntered.Add({this, &Stalactite::OnAnimationEntered});
}

// Does nothing unless _hitOnlyWhileFalling is set; otherwise the collider keeps whatever state it
// already had.
void Stalactite::EnableTip(bool enabled) const {
    Engine::Collider* collider = _collisionCastReceiver ? _collisionCastReceiver->AssociatedCollider() : nullptr;
    if (collider != nullptr && _hitOnlyWhileFalling) collider->setEnabled(enabled);
}

void Stalactite::Launch() {
    EnableTip(true);
    if (_stalactiteAnimation) _stalactiteAnimation->SetTrigger(FALL_TRIGGER);
    StadiumAudio::TriggerEvent(StadiumAudio::eEventType::STALACTITE_FALL, gameObject());
}

bool Stalactite::IsFalling() const {
    const Engine::Animator* animator = _stalactiteAnimation.get();
    if (animator == nullptr || !animator->isInitialized() || animator->layerCount() == 0) return false;
    // During a blend the current state can still be the one being left, so the transition test
    // catches a fall whose current state still reads "Idle".
    return !animator->GetCurrentAnimatorStateInfo(0).IsName(IDLE_STATE) || animator->IsInTransition(0);
}

void Stalactite::OnCollided() {
    if (_stalactiteBottom) _stalactiteBottom->SetActive(false);
    if (_impactParticle) _impactParticle->Play(true);
}

void Stalactite::OnAnimationEntered(const std::string& animationID) {
    // The behaviour's ID "idle" is a different string from the state name "Idle" that IsFalling
    // tests; entering any other state is ignored.
    if (animationID != IDLE_STATE_ID) return;
    if (_stalactiteBottom) _stalactiteBottom->SetActive(true);
    EnableTip(false);
}

// Mirrors Initialize handler for handler, so neither the receiver nor the animator calls into a
// destroyed stalactite.
void Stalactite::Unsubscribe() {
    if (_collisionCastReceiver) _collisionCastReceiver->OnCollision.Remove({this, &Stalactite::OnCollided});
    if (!_stalactiteAnimation) return;
    for (auto* behaviour : _stalactiteAnimation->GetBehaviours<KOVA::Animation::AnimationStateBehaviour>())
        behaviour->OnStateEntered.Remove({this, &Stalactite::OnAnimationEntered});
}

void Stalactite::OnDestroy() { Unsubscribe(); }

void Stalactite::DescribeFields(Engine::FieldTable<Stalactite>& f) {
    f.Field("_stalactiteBottom", &Stalactite::_stalactiteBottom);
    f.Field("_collisionCastReceiver", &Stalactite::_collisionCastReceiver);
    f.Field("_stalactiteAnimation", &Stalactite::_stalactiteAnimation);
    f.Field("_impactParticle", &Stalactite::_impactParticle);
    f.Field("_hitOnlyWhileFalling", &Stalactite::_hitOnlyWhileFalling);
}

}  // namespace Tamsel::Rallux
