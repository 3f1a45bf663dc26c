// How a moving truck smashes into the arena: each update it aims its
// collision capsule where the truck is about to go (from the body's local
// velocity) and, when a moving state asks, sweeps the capsule there against
// the collision-detection layer. Each hit collider's cast receiver hears of
// the hit, then every receiver hit hears that the sweep is complete, so each
// world object gets its hits in one batch. Receivers activated by touch only
// count while touch navigation lists them or is not checking.
#pragma once

#include <span>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RaycastHit.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"

namespace KOVA::WorldObjects {
class WorldObjectCastReceiver;
}  // namespace KOVA::WorldObjects

namespace KOVA::Characters {

class LocalTransformController;

class CollisionController : public BaseCharacterController {
public:
    static constexpr int MAX_HITS = 16;
    static constexpr float MIN_CAST_DISTANCE = 0.00001f;

    CollisionController();

    Engine::CapsuleCollider* CapsuleCollider() const { return m_CapsuleCollider.get(); }
    void SetCapsuleCollider(Engine::CapsuleCollider* capsule) { m_CapsuleCollider = capsule; }
    Engine::Vector3 CastToPosition() const { return m_CastToPosition; }
    Engine::Vector3 CapsulePosition() const { return m_CapsulePosition; }

    /// Stores the character and its local-transform controller (may be absent).
    void Initialize(Character* character) override;
    void CleanUp() override;
    /// Renews the sweep's target (nothing for a frame time of 0 or without a character).
    void UpdateController(float deltaTime) override;

    /// One sweep toward the target, delivered to the receivers hit.
    void DoCollisionCast();
    /// The sweep itself from the last capsule position toward the point; the number of hits written.
    int DoCapsuleCast(Engine::Vector3 endPosition, std::span<Engine::RaycastHit> hits, int layerMask) const;
    /// The world centres of the capsule's two end spheres.
    static void GetCapsulePoints(const Engine::CapsuleCollider& capsule, Engine::Vector3& point1,
                                 Engine::Vector3& point2);

    static void DescribeFields(Engine::FieldTable<CollisionController>& fields);

private:
    Engine::Ref<Engine::CapsuleCollider> m_CapsuleCollider;
    Engine::Vector3 m_CastToPosition;
    Engine::Vector3 m_CapsulePosition;
    Engine::Ref<LocalTransformController> m_LocalTransformController;
    std::vector<Engine::RaycastHit> m_RaycastHits;
    std::vector<WorldObjects::WorldObjectCastReceiver*> m_Receivers;  // the current sweep's, cleared after it
};

}  // namespace KOVA::Characters
