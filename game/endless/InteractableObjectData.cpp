/*
 * Passes the pool's reset and clean-up on to the prop's pickup collider, looked up once in
 * Initialize; for a prop without one, both calls leave the scene object untouched.
 */
#include "game/endless/InteractableObjectData.h"

#include "game/endless/EndlessPickupCollider.h"

namespace Tamsel::Racing {

void InteractableObjectData::Initialize(Engine::GameObject* spawnedObject) {
    ObjectData::Initialize(spawnedObject);
    m_Pickup = spawnedObject != nullptr ? spawnedObject->GetComponent<EndlessPickupCollider>() : nullptr;
}

void InteractableObjectData::Reset() {
    if (EndlessPickupCollider* pickup = m_Pickup.get()) pickup->ResetPickUp();
}

void InteractableObjectData::CleanUp() {
    if (EndlessPickupCollider* pickup = m_Pickup.get()) pickup->CleanUp();
    m_Pickup = nullptr;
}

}  // namespace Tamsel::Racing
