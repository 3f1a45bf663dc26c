/*
 * Turns a received collision cast into a knocked-over billboard and undoes it after a delay. A hit
 * disables the collider, fires the play trigger, effect and sound, then starts the timer. That
 * timer advances only through UpdateCollisionCastReceiver, and its OnDone calls OnReset, which
 * enables the collider again. Initialize installs this callback and CleanUp removes it, so the
 * reset works only between the two.
 */
#include "game/tracks/collision/BillboardCollider.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/tracks/collision/CollisionReceiversSupport.h"
#include "game/tracks/road/TrackPieceComponent.h"

namespace Tamsel::Racing {

void BillboardCollider::Initialize(GridObject* associatedGridObject) {
    CollisionCastReceiver::Initialize(associatedGridObject);
    m_ResetTimer.Stop();
    m_ResetTimer.SetStartTime(_resetTime);
    m_ResetTimer.OnDone = [this] { OnReset(); };
    // Starts from the standing state, even if the previous use ended while the billboard was down.
    OnReset();
}

void BillboardCollider::CleanUp() {
    CollisionCastReceiver::CleanUp();
    m_ResetTimer.Stop();
    // The callback captures a raw this, so it must not outlive the billboard's use.
    m_ResetTimer.OnDone = nullptr;
}

void BillboardCollider::SetAnimator(Engine::Animator* animator) { _billboarAnimator = animator; }

void BillboardCollider::EnableCollider(bool enabled) const {
    if (Engine::Collider* collider = AssociatedCollider()) collider->setEnabled(enabled);
}

void BillboardCollider::OnReset() {
    // A missing animator or an empty trigger name skips only the animation; the collider is
    // enabled either way.
    if (Engine::Animator* animator = _billboarAnimator.get(); animator != nullptr && !_animationResetTrigger.empty())
        animator->SetTrigger(_animationResetTrigger);
    EnableCollider(true);
}

void BillboardCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    // Switched off before the base raises OnCollision, so listeners already find the collider
    // disabled.
    EnableCollider(false);
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    TriggerBillboardAnimation();
    if (Engine::ParticleSystem* vfx = _vfx.get()) vfx->Play(true);
    if (m_StadiumAudioEvent != Audio::StadiumAudioEvents::eEventType::NONE && casterData != nullptr && _playerOnly) {
        const VehicleComponent* car = GetCastVehicleComponent(casterData);
        if (car != nullptr && car->IsHuman()) Audio::StadiumAudioEvents::TriggerEvent(m_StadiumAudioEvent);
    }
    m_ResetTimer.Start(_resetTime);
}

void BillboardCollider::TriggerBillboardAnimation() {
    Engine::Animator* animator = _billboarAnimator.get();
    // Leaving here also skips the swap below, so an empty play trigger stays empty on a reversed
    // piece.
    if (animator == nullptr || _animationPlayTrigger.empty()) return;
    // Once reversed, the billboard keeps the reverse animation for good.
    if (const TrackPieceComponent* piece = m_TriggerTrackPiece.get(); piece != nullptr && piece->IsConnectedBackwards())
        _animationPlayTrigger = REVERSE_PLAY_TRIGGER;
    animator->SetTrigger(_animationPlayTrigger);
}

void BillboardCollider::UpdateCollisionCastReceiver(float deltaTime) {
    CollisionCastReceiver::UpdateCollisionCastReceiver(deltaTime);
    m_ResetTimer.UpdateTimer(deltaTime);
}

void BillboardCollider::DescribeFields(Engine::FieldTable<BillboardCollider>& fields) {
    fields.Field("_billboarAnimator", &BillboardCollider::_billboarAnimator);
    fields.Field("_animationPlayTrigger", &BillboardCollider::_animationPlayTrigger);
    fields.Field("_animationResetTrigger", &BillboardCollider::_animationResetTrigger);
    fields.Field("_resetTime", &BillboardCollider::_resetTime);
    fields.Field("_vfx", &BillboardCollider::_vfx);
    fields.Field("_playerOnly", &BillboardCollider::_playerOnly);
    fields.Field("m_StadiumAudioEvent", &BillboardCollider::m_StadiumAudioEvent);
}

}  // namespace Tamsel::Racing
