/*
 * Shoves a prop away from a truck that starts touching it and plays a random hit sound. The frame
 * update only advances a sound timer; the contact callback does the rest, first the push, then the
 * sound. The timer limits sounds alone, so a contact during the cooldown still pushes.
 */
#include "game/stadium/props/IndestructibleRigidbodyController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/Collision.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/extensions/IListExtensions.h"
#include "game/stadium/sandbox/characters/Character.h"

namespace RXN::WorldObjects {

void IndestructibleRigidbodyController::DescribeFields(Engine::FieldTable<IndestructibleRigidbodyController>& fields) {
    fields.Field("_forceOnHit", &IndestructibleRigidbodyController::_forceOnHit);
    fields.Field("_removeHeightFromForce", &IndestructibleRigidbodyController::_removeHeightFromForce);
    fields.Field("_rigidbody", &IndestructibleRigidbodyController::_rigidbody);
    fields.Field("_randomSfxOnHit", &IndestructibleRigidbodyController::_randomSfxOnHit);
    fields.Field("_sfxCooldown", &IndestructibleRigidbodyController::_sfxCooldown);
}

void IndestructibleRigidbodyController::Update() { _timeSinceLastPlay += Engine::Time::deltaTime(); }

void IndestructibleRigidbodyController::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::Rigidbody* other = collision.rigidbody.get();
    // Contacts without a rigid body, or whose body's own object carries no Character, neither push
    // nor sound.
    if (other == nullptr || other->gameObject()->GetComponent<KOVA::Characters::Character>() == nullptr) return;
    if (Engine::Rigidbody* body = _rigidbody.get()) {
        Engine::Vector3 force =
            (transform()->position() - collision.transform()->position()).normalized() * _forceOnHit;
        // Height is dropped after scaling, so a steep contact pushes less: direction (0.6, 0.8, 0)
        // at force 10 leaves (6, 0, 0).
        if (_removeHeightFromForce) force.y = 0.0f;
        body->AddForce(force, Engine::ForceMode::Force);
    }
    // The timer starts at zero, so the first sound also has to wait out the cooldown.
    if (_timeSinceLastPlay < _sfxCooldown || _randomSfxOnHit.empty()) return;
    _timeSinceLastPlay = 0.0f;
    if (Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance())
        audio->PlaySFX(Tamsel::Extensions::IListExtensions::GetRandom(_randomSfxOnHit), false, 0.0f, 1.0f);
}

}  // namespace RXN::WorldObjects
