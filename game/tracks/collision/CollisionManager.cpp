/*
 * Keeps one receiver per collider: registration fills the map, a cast hit looks the collider up
 * and passes the caster's data on, and unregistration takes the entry out. The map holds plain
 * pointers, so a receiver has to be unregistered before it or its collider is destroyed.
 */
#include "game/tracks/collision/CollisionManager.h"

#include "game/tracks/collision/CollisionCastReceiver.h"

namespace Tamsel::Racing {

void CollisionManager::RegisterCollisionCastReceiver(CollisionCastReceiver* receiver) {
    if (receiver == nullptr || receiver->AssociatedCollider() == nullptr) return;
    // try_emplace leaves an existing entry untouched, so a second receiver on the same collider is
    // ignored.
    m_CollisionCastReceiverMap.try_emplace(receiver->AssociatedCollider(), receiver);
}

void CollisionManager::UnRegisterCollsionCastReceiver(const CollisionCastReceiver* receiver) {
    if (receiver == nullptr) return;
    // The lookup uses the receiver's present collider; if that has changed since registration, the
    // old entry is not found and stays.
    const auto found = m_CollisionCastReceiverMap.find(receiver->AssociatedCollider());
    // A collider claimed first by another receiver stays with that receiver.
    if (found != m_CollisionCastReceiverMap.end() && found->second == receiver) m_CollisionCastReceiverMap.erase(found);
}

void CollisionManager::TriggerCollisionCastHit(const Engine::Collider* hitCollider,
                                               CollisionCasterData* casterData) const {
    if (CollisionCastReceiver* receiver = GetCollisionCastReceiver(hitCollider))
        receiver->ProcessCollsionCastReceived(casterData);
}

CollisionCastReceiver* CollisionManager::GetCollisionCastReceiver(const Engine::Collider* hitCollider) const {
    const auto found = m_CollisionCastReceiverMap.find(hitCollider);
    return found == m_CollisionCastReceiverMap.end() ? nullptr : found->second;
}

}  // namespace Tamsel::Racing
