/*
 * Sweeps a collider's shape through the physics scene, drops hits on the caster's own grid object
 * and can pass the rest to a CollisionManager. The span overload of Cast does the work through the
 * box or capsule Sweep; the other overloads and CastPostMovement go through it. Hits live in one
 * reused buffer whose first m_ValidRaycastHitsCount entries are valid, so a returned span holds
 * only until the next cast or CleanUp. Initialize has to come before casting, because the shape is
 * resolved there.
 */
#include "game/tracks/collision/CollisionCaster.h"

#include <algorithm>
#include <string>
#include "engine/content/FieldTable.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/framework/constants/GameConstants.h"
#include "game/grid/GridObject.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CollisionManager.h"

namespace Tamsel::Racing {

using Engine::RaycastHit;
using Engine::Vector3;

void CollisionCaster::Initialize(std::shared_ptr<CollisionCasterData> casterData) {
    m_CasterData = std::move(casterData);
}

void CollisionCaster::CleanUp() {
    m_RaycastHits.clear();
    // Clearing alone would keep the memory. The empty buffer is also what makes a later Cast
    // return false.
    m_RaycastHits.shrink_to_fit();
    m_ValidRaycastHitsCount = 0;
    // The data is shared, so other holders keep the object but find it cleaned up.
    if (m_CasterData) m_CasterData->CleanUp();
    m_CasterData.reset();
}

bool CollisionCaster::Cast(std::span<RaycastHit>& results, Vector3 direction, float distance,
                           const CastOptions& options) {
    // Both are reset before any early return, so a failed cast never leaves hits from the one
    // before.
    results = {};
    m_ValidRaycastHitsCount = 0;
    if (m_RaycastHits.empty()) return false;  // cleaned up
    const int layerMask = options.customLayerMasks >= 1 ? options.customLayerMasks
                                                        : GameConstants::LayerInfo::LayerMasks::COLLISION_DETECTION();
    // The count later serves as an index bound, so it is kept within the buffer: with 8 slots, 10
    // becomes 8 and -1 becomes 0.
    m_ValidRaycastHitsCount =
        std::clamp(Sweep(m_RaycastHits, direction, distance, layerMask, options), 0, int(m_RaycastHits.size()));
    FilterOutSameHierarchyRaycastHits();
    // Tested after the filter, so a sweep that met only the caster's own colliders counts as a
    // miss.
    if (m_ValidRaycastHitsCount == 0) return false;
    results = std::span<RaycastHit>(m_RaycastHits.data(), std::size_t(m_ValidRaycastHitsCount));
    if (options.triggerReceivers && options.collisionManager != nullptr)
        TriggerCollisionCastReceivers(options.collisionManager);
    return true;
}

bool CollisionCaster::Cast(RaycastHit& firstRaycastHit, Vector3 direction, float distance, const CastOptions& options) {
    firstRaycastHit = RaycastHit{};
    std::span<RaycastHit> results;
    if (!Cast(results, direction, distance, options)) return false;
    // The filter reorders the buffer, so the nearest hit is looked for rather than taken from the front.
    firstRaycastHit = *std::min_element(results.begin(), results.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return true;
}

bool CollisionCaster::Cast(Vector3 direction, float distance, const CastOptions& options) {
    std::span<RaycastHit> results;
    return Cast(results, direction, distance, options);
}

// Sweeps the movement already made, for the receivers it triggers; the hits themselves are
// discarded. A collider now at x = 12 after a delta of 2 is swept from 10 over a length of 2.
void CollisionCaster::CastPostMovement(Vector3 deltaPosition, CollisionManager* collisionManager) {
    if (!m_Collider) return;
    const Vector3 position = m_Collider->transform()->position();
    const float length = deltaPosition.magnitude();
    // Avoids dividing by zero when the caster has hardly moved; the cast still runs, with a zero
    // direction.
    const Vector3 direction = length > 1e-5f ? deltaPosition * (1.0f / length) : Vector3::zero;
    CastOptions options;
    options.triggerReceivers = true;
    options.collisionManager = collisionManager;
    options.useCustomPosition = true;
    options.customPosition = position - deltaPosition;
    Cast(direction, length, options);
}

// Removes own hits in place by swapping in the last valid entry, which costs no shifting but loses
// the order. With own, A, own, B, the first slot takes B and the count drops to 3; the third slot
// is then the last and simply falls off, leaving B, A. Without caster data or an owner, all hits
// stay.
void CollisionCaster::FilterOutSameHierarchyRaycastHits() {
    if (m_ValidRaycastHitsCount == 0 || !m_CasterData) return;
    const GridObject* owner = m_CasterData->AssociatedGridObject();
    if (owner == nullptr) return;
    const Engine::Transform* root = owner->transform();
    for (int i = 0; i < m_ValidRaycastHitsCount;) {
        const Engine::Collider* collider = m_RaycastHits[std::size_t(i)].collider.get();
        if (collider != nullptr && collider->transform()->IsChildOf(root)) {
            // The last valid entry takes this slot and is examined in its turn.
            m_RaycastHits[std::size_t(i)] = m_RaycastHits[std::size_t(m_ValidRaycastHitsCount - 1)];
            --m_ValidRaycastHitsCount;
        } else {
            // Advances only past a kept hit, since a slot just refilled still needs its own check.
            ++i;
        }
    }
}

void CollisionCaster::TriggerCollisionCastReceivers(CollisionManager* collisionManager) {
    for (int i = 0; i < m_ValidRaycastHitsCount; ++i)
        if (const Engine::Collider* collider = m_RaycastHits[std::size_t(i)].collider.get())
            collisionManager->TriggerCollisionCastHit(collider, m_CasterData.get());
}

void CollisionCaster::DescribeFields(Engine::FieldTable<CollisionCaster>& f) {
    f.Field("m_Collider", &CollisionCaster::m_Collider);
}

namespace {

/// The caster's collider as the shape it needs, or null with the shape's logged error.
template <typename Shape>
Shape* CollisionCasterShape(const CollisionCaster& caster, const char* tag, const char* shapeName) {
    // The cast gives null both for a collider of another type and for none at all, so both log the
    // same error and the caster then sweeps nothing.
    auto* shape = dynamic_cast<Shape*>(caster.GetCollider());
    if (shape == nullptr)
        Engine::Debug::LogError(std::string("[") + tag + "] Caster " + caster.gameObject()->name() +
                                " does not have a valid " + shapeName + " associated!");
    return shape;
}

}  // namespace

void CollisionBoxCaster::Initialize(std::shared_ptr<CollisionCasterData> casterData) {
    CollisionCaster::Initialize(std::move(casterData));
    // Resolved once here, so a collider exchanged later is not picked up until the next
    // Initialize.
    m_BoxCollider = CollisionCasterShape<Engine::BoxCollider>(*this, "CollisionBoxCaster", "BoxCollider");
}

void CollisionBoxCaster::CleanUp() {
    CollisionCaster::CleanUp();
    m_BoxCollider = nullptr;
}

int CollisionBoxCaster::Sweep(std::span<RaycastHit> hits, Vector3 direction, float distance, int layerMask,
                              const CastOptions& options) {
    if (!m_BoxCollider) return 0;
    const Vector3 centre =
        options.useCustomPosition ? options.customPosition : transform()->TransformPoint(m_BoxCollider->center());
    // The box cast takes half extents: a size of 2 by 1 by 4 goes in as 1 by 0.5 by 2.
    return Engine::Physics::BoxCastNonAlloc(centre, m_BoxCollider->size() * 0.5f, direction, hits,
                                            transform()->rotation(), distance, layerMask);
}

void CollisionCapsuleCaster::Initialize(std::shared_ptr<CollisionCasterData> casterData) {
    CollisionCaster::Initialize(std::move(casterData));
    m_CapsuleCollider =
        CollisionCasterShape<Engine::CapsuleCollider>(*this, "CollisionCapsuleCaster", "CapsuleCollider");
}

void CollisionCapsuleCaster::CleanUp() {
    CollisionCaster::CleanUp();
    m_CapsuleCollider = nullptr;
}

float CollisionCapsuleCaster::Radius() const { return m_CapsuleCollider ? m_CapsuleCollider->radius() : 0.0f; }

int CollisionCapsuleCaster::Sweep(std::span<RaycastHit> hits, Vector3 direction, float distance, int layerMask,
                                  const CastOptions& options) {
    if (!m_CapsuleCollider) return 0;
    const Engine::Transform* shape = m_CapsuleCollider->transform();
    Vector3 centre = shape->TransformPoint(m_CapsuleCollider->center());
    // The custom position replaces that of the collider's transform, so the centre keeps its
    // offset: transform at 5, centre at 6 and custom position 3 give a centre at 4.
    if (options.useCustomPosition) centre = centre + (options.customPosition - shape->position());
    // The capsule lies along this caster's own forward, even when the collider sits on another
    // transform.
    const Vector3 f = transform()->forward();
    const float h = m_CapsuleCollider->height() * 0.5f;
    const float r = m_CapsuleCollider->radius();
    // The cast wants the centres of the end spheres, so each end moves inward by the radius:
    // height 4 and radius 1 put them 1 behind and 1 ahead of the centre.
    const Vector3 p1 = centre - f * h + f * r;
    const Vector3 p2 = centre + f * h - f * r;
    return Engine::Physics::CapsuleCastNonAlloc(p1, p2, r, direction, hits, distance, layerMask);
}

}  // namespace Tamsel::Racing
