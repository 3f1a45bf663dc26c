/*
 * Breaks a prop when a collision cast reaches it and restores it by timer. The hit shows the
 * broken look, disables the collider and starts the timer; UpdateCollisionCastReceiver has to keep
 * being called, because it alone advances that timer, whose end runs OnRespawn. Initialize goes
 * through the same OnRespawn, so a new prop and a restored one start in the same state.
 */
#include "game/racing/mode/BreakableCollider.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "framework/audio/AudioManager.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void BreakableCollider::DescribeFields(Engine::FieldTable<BreakableCollider>& f) {
    f.Field("_usePhysics", &BreakableCollider::_usePhysics);
    f.Field("_baseVisualContainer", &BreakableCollider::_baseVisualContainer);
    f.Field("_breakableVisualContainer", &BreakableCollider::_breakableVisualContainer);
    f.Field("_breakablesPieces", &BreakableCollider::_breakablesPieces);
    f.Field("_useAnimation", &BreakableCollider::_useAnimation);
    f.Field("_animator", &BreakableCollider::_animator);
    f.Field("_playTrigger", &BreakableCollider::_playTrigger);
    f.Field("_idleTrigger", &BreakableCollider::_idleTrigger);
    f.Field("_respawnTime", &BreakableCollider::_respawnTime);
    f.Field("_sfxOnCollision", &BreakableCollider::_sfxOnCollision);
}

void BreakableCollider::Initialize(GridObject* associatedGridObject) {
    CollisionCastReceiver::Initialize(associatedGridObject);
    m_RespawnTimer.SetStartTime(_respawnTime);
    // The callback captures this, and the timer is a member, so the callback does not outlive the
    // object it points to.
    m_RespawnTimer.OnDone = [this] { OnRespawn(); };
    OnRespawn();
}

void BreakableCollider::UpdateCollisionCastReceiver(float deltaTime) {
    CollisionCastReceiver::UpdateCollisionCastReceiver(deltaTime);
    m_RespawnTimer.UpdateTimer(deltaTime);
}

void BreakableCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    const VehicleComponent* car = GetCastVehicleComponent(casterData);
    // These conditions guard the sound alone: the prop still breaks for a computer driver or when
    // no car is found.
    if (car != nullptr && car->IsHuman() && !_sfxOnCollision.empty() &&
        !Tamsel::Audio::AudioManager::IsInstanceNull()) {
        // The upper bound is exclusive, so three sounds give 0, 1 or 2. The list was found not
        // empty above, so there is an entry to pick.
        const int pick = Engine::Random::Range(0, static_cast<int>(_sfxOnCollision.size()));
        Tamsel::Audio::AudioManager::Instance()->PlaySFX(_sfxOnCollision[static_cast<std::size_t>(pick)], false, 0.0f,
                                                         1.0f);
    }
    if (HasBrokenVisual()) {
        _baseVisualContainer->SetActive(false);
        _breakableVisualContainer->SetActive(true);
    } else if (CanAnimate(_playTrigger)) {
        _animator->SetTrigger(_playTrigger);
    }
    // With the collider off, the broken prop should not be hit again, which would replay the sound
    // and restart the wait.
    if (m_Collider) m_Collider->setEnabled(false);
    m_RespawnTimer.Start(_respawnTime);
}

void BreakableCollider::OnRespawn() {
    if (_usePhysics) {
        if (_baseVisualContainer) _baseVisualContainer->SetActive(true);
        if (_breakableVisualContainer) _breakableVisualContainer->SetActive(false);
        for (const Engine::Ref<Engine::Transform>& piece : _breakablesPieces)
            if (Engine::Transform* loose = piece.get()) {
                loose->setLocalPosition(Engine::Vector3::zero);
                loose->setRotation(Engine::Quaternion());
            }
    } else if (CanAnimate(_idleTrigger)) {
        _animator->SetTrigger(_idleTrigger);
    }
    // Undoes the disabling done on a hit, once the whole look has been asked for.
    if (m_Collider) m_Collider->setEnabled(true);
}

}  // namespace Tamsel::Racing
