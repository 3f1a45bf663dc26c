// A car's collision caster: sweeps its collider's shape over the car's step
// (or ahead of a flight) into its own 50-hit buffer, drops the hits on the
// car's own colliders and hands every other hit to the race's CollisionManager.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {
class BoxCollider;
class CapsuleCollider;
class Collider;
}  // namespace Engine

namespace Tamsel::Racing {

class CollisionCasterData;
class CollisionManager;

/// The parameters every cast form shares. A mask of 0 or less casts against "CollisionDetection".
struct CollisionCastOptions {
    int customLayerMasks = -1;
    bool triggerReceivers = false;
    CollisionManager* collisionManager = nullptr;
    bool useCustomPosition = false;
    Engine::Vector3 customPosition = Engine::Vector3::zero;
};

class CollisionCaster : public Engine::Behaviour {
public:
    static constexpr int DEFAULT_RAYCAST_HIT_SIZE = 50;

    using CastOptions = CollisionCastOptions;

    CollisionCaster() : m_RaycastHits(DEFAULT_RAYCAST_HIT_SIZE) {}

    Engine::Collider* GetCollider() const { return m_Collider.get(); }
    void SetCollider(Engine::Collider* collider) { m_Collider = collider; }
    int ValidRaycastHitsCount() const { return m_ValidRaycastHitsCount; }

    /// Takes the owner's identity (the caster keeps it until CleanUp).
    virtual void Initialize(std::shared_ptr<CollisionCasterData> casterData);
    /// Drops the hit buffer and the owner's identity; the caster is not cast again.
    virtual void CleanUp();

    /// The sweep: `results` views the caster's own buffer, valid until its next cast; false (and empty)
    /// when nothing but the owner's colliders was hit.
    bool Cast(std::span<Engine::RaycastHit>& results, Engine::Vector3 direction, float distance,
              const CastOptions& options = {});
    /// The nearest hit of the sweep (all zero when there is none).
    bool Cast(Engine::RaycastHit& firstRaycastHit, Engine::Vector3 direction, float distance,
              const CastOptions& options = {});
    bool Cast(Engine::Vector3 direction, float distance, const CastOptions& options = {});

    /// Sweeps over the step just made, from where the collider was, and dispatches the hits.
    void CastPostMovement(Engine::Vector3 deltaPosition, CollisionManager* collisionManager);

    void OnDestroy() override { CleanUp(); }

    static void DescribeFields(Engine::FieldTable<CollisionCaster>& f);

protected:
    /// The shape's sweep into `hits`; returns the number written.
    virtual int Sweep(std::span<Engine::RaycastHit> hits, Engine::Vector3 direction, float distance, int layerMask,
                      const CastOptions& options) = 0;

    Engine::Ref<Engine::Collider> m_Collider;

private:
    void FilterOutSameHierarchyRaycastHits();
    void TriggerCollisionCastReceivers(CollisionManager* collisionManager);

    int m_ValidRaycastHitsCount = 0;
    std::shared_ptr<CollisionCasterData> m_CasterData;
    std::vector<Engine::RaycastHit> m_RaycastHits;
};

class CollisionBoxCaster : public CollisionCaster {
public:
    void Initialize(std::shared_ptr<CollisionCasterData> casterData) override;
    void CleanUp() override;

protected:
    int Sweep(std::span<Engine::RaycastHit> hits, Engine::Vector3 direction, float distance, int layerMask,
              const CastOptions& options) override;

private:
    Engine::Ref<Engine::BoxCollider> m_BoxCollider;
};

/// The capsule lies along the caster's forward axis and is swept along the cast's own direction, so a
/// car reversing or sliding sideways meets what lies in its way.
class CollisionCapsuleCaster : public CollisionCaster {
public:
    void Initialize(std::shared_ptr<CollisionCasterData> casterData) override;
    void CleanUp() override;
    Engine::CapsuleCollider* GetCapsuleCollider() const { return m_CapsuleCollider.get(); }
    float Radius() const;

protected:
    int Sweep(std::span<Engine::RaycastHit> hits, Engine::Vector3 direction, float distance, int layerMask,
              const CastOptions& options) override;

private:
    Engine::Ref<Engine::CapsuleCollider> m_CapsuleCollider;
};

}  // namespace Tamsel::Racing
