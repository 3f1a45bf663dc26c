// The race service that maps colliders on the road to the receivers that
// react when a car's collision cast touches them.
#pragma once

#include <unordered_map>

#include "game/framework/services/IRacingService.h"

namespace Engine {
class Collider;
}

namespace Tamsel::Racing {

class CollisionCastReceiver;
class CollisionCasterData;

class CollisionManager : public IRacingService {
public:
    CollisionManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::CollisionManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::CollisionManager; }
    void Initialize() override { m_CollisionCastReceiverMap.clear(); }
    void CleanUp() override { m_CollisionCastReceiverMap.clear(); }

    /// Adds collider → receiver when the receiver has a collider not yet registered (the first receiver keeps it).
    void RegisterCollisionCastReceiver(CollisionCastReceiver* receiver);
    /// Removes the receiver's collider entry when it maps to that receiver; another receiver's entry stays.
    void UnRegisterCollsionCastReceiver(const CollisionCastReceiver* receiver);
    /// Hands the cast to the receiver registered for the collider; nothing for an unknown collider.
    void TriggerCollisionCastHit(const Engine::Collider* hitCollider, CollisionCasterData* casterData) const;
    CollisionCastReceiver* GetCollisionCastReceiver(const Engine::Collider* hitCollider) const;

private:
    std::unordered_map<const Engine::Collider*, CollisionCastReceiver*> m_CollisionCastReceiverMap;
};

}  // namespace Tamsel::Racing
