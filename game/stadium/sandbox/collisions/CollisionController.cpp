/*
 * Predicts where the truck's capsule is heading and reports what lies on the way to the cast
 * receivers. UpdateController stores the capsule's centre and a target point; DoCollisionCast
 * later sweeps between the two, so the update should run first for the sweep to use the current
 * frame. Hits go into a buffer allocated once, and receivers are told in two passes: first every
 * hit, then completion.
 */
#include "game/stadium/sandbox/collisions/CollisionController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/ITouchNavigation.h"
#include "game/stadium/sandbox/characters/LocalTransformController.h"
#include "game/stadium/sandbox/collisions/WorldObjectCastReceiver.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"

namespace KOVA::Characters {

namespace {

Engine::Vector3 CapsuleWorldCentre(const Engine::CapsuleCollider& capsule) {
    return capsule.transform()->TransformPoint(capsule.center());
}

}  // namespace

// The hit buffer gets its full size here because its size is the limit on the hits of one sweep.
// CleanUp empties it, after which DoCollisionCast returns at once.
CollisionController::CollisionController() : m_RaycastHits(MAX_HITS) { m_Receivers.reserve(MAX_HITS); }

void CollisionController::Initialize(Character* character) {
    BaseCharacterController::Initialize(character);
    m_LocalTransformController =
        character != nullptr ? character->GetCharacterController<LocalTransformController>() : nullptr;
}

void CollisionController::CleanUp() {
    BaseCharacterController::CleanUp();
    m_LocalTransformController.reset();
    m_Receivers.clear();
    m_RaycastHits.clear();
    m_RaycastHits.shrink_to_fit();
}

void CollisionController::UpdateController(float deltaTime) {
    const Engine::CapsuleCollider* capsule = m_CapsuleCollider.get();
    if (deltaTime <= 0.0f || m_Character.get() == nullptr || capsule == nullptr) return;
    const Engine::Vector3 centre = CapsuleWorldCentre(*capsule);
    // With a local velocity of (0, 0, 20) and a frame of 0.02 s, the target lies 0.4 ahead of the
    // centre. Without the controller the target is the centre stored by the previous update, so it
    // must be read before m_CapsulePosition is overwritten below.
    if (const LocalTransformController* local = m_LocalTransformController.get())
        m_CastToPosition = centre + local->LocalVelocity() * deltaTime;
    else
        m_CastToPosition = m_CapsulePosition;
    m_CapsulePosition = centre;
}

void CollisionController::DoCollisionCast() {
    Character* character = m_Character.get();
    if (character == nullptr || m_RaycastHits.empty()) return;
    const int count = DoCapsuleCast(m_CastToPosition, m_RaycastHits, LayerConstants::LayerMasks().COLLISION_DETECTION);
    const ITouchNavigation* touch = Services::Locator::Get<ITouchNavigation>();
    const bool gated = touch != nullptr && touch->IsCheckingActiveReceivers();
    for (int index = 0; index < count; ++index) {
        const Engine::RaycastHit& hit = m_RaycastHits[static_cast<std::size_t>(index)];
        Engine::Collider* collider = hit.collider.get();
        if (collider == nullptr) continue;
        auto* receiver = collider->gameObject()->GetComponent<WorldObjects::WorldObjectCastReceiver>();
        if (receiver == nullptr) continue;
        // Skipping comes before the receiver is recorded, so an unlisted receiver hears neither
        // the hit nor the completion.
        if (gated && receiver->IsActivatedByTouch() && !touch->IsTouchActiveReceiver(receiver)) continue;
        m_Receivers.push_back(receiver);
        receiver->OnCastReceived(character, hit);
    }
    // A second pass is needed because several receivers may share one handler. Completing inside
    // the loop above would split one object's hits into several batches.
    for (WorldObjects::WorldObjectCastReceiver* receiver : m_Receivers) receiver->OnCastingComplete();
    m_Receivers.clear();
}

int CollisionController::DoCapsuleCast(Engine::Vector3 endPosition, std::span<Engine::RaycastHit> hits,
                                       int layerMask) const {
    const Engine::CapsuleCollider* capsule = m_CapsuleCollider.get();
    if (capsule == nullptr) return 0;
    Engine::Vector3 direction = endPosition - m_CapsulePosition;
    const float distance = direction.magnitude();
    // Below the minimum distance the direction becomes zero rather than being divided by a length
    // near 0, as happens when the truck stands still.
    direction = distance > MIN_CAST_DISTANCE ? direction / distance : Engine::Vector3::zero;
    Engine::Vector3 point1;
    Engine::Vector3 point2;
    GetCapsulePoints(*capsule, point1, point2);
    return Engine::Physics::CapsuleCastNonAlloc(point1, point2, capsule->radius(), direction, hits, distance,
                                                layerMask);
}

void CollisionController::GetCapsulePoints(const Engine::CapsuleCollider& capsule, Engine::Vector3& point1,
                                           Engine::Vector3& point2) {
    Engine::Vector3 axis = Engine::Vector3::up;
    if (capsule.direction() == 0) axis = Engine::Vector3::right;
    if (capsule.direction() == 2) axis = Engine::Vector3::forward;
    // Half the distance between the end-sphere centres. A height of 4 and a radius of 1 give (4 -
    // 2) / 2 = 1, so the centres sit 1 either side of the capsule's centre along its axis; a
    // height of 2 gives 0 and the capsule is a sphere.
    const float half = (capsule.height() - 2.0f * capsule.radius()) / 2.0f;
    const Engine::Transform* transform = capsule.transform();
    point1 = transform->TransformPoint(capsule.center() + axis * half);
    point2 = transform->TransformPoint(capsule.center() - axis * half);
}

void CollisionController::DescribeFields(Engine::FieldTable<CollisionController>& fields) {
    fields.Field("m_CapsuleCollider", &CollisionController::m_CapsuleCollider);
}

}  // namespace KOVA::Characters
