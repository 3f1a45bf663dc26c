/*
 * Connects a collider's life cycle to PhysicsWorld and keeps its world-space shape cached.
 * Activation, enabling and their opposites add or remove the collider, with m_InWorld guarding
 * against doing either twice. Shape edits only raise a dirty flag, and the next WorldShape call
 * rebuilds. The geometric queries all read the shape through that call, so they see the current
 * transform.
 */
#include "engine/physics/Collider.h"

#include <limits>

#include "engine/GameObject.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeQueries.h"

namespace Engine {

Transform* RaycastHit::transform() const {
    Collider* c = collider.get();
    return c ? c->transform() : nullptr;
}

Collider::~Collider() {
    if (m_InWorld) PhysicsWorld::Instance().Forget(this);
}

void Collider::setEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    // The flag is already stored, so a collider without a live object is not lost: EngineActivated
    // reads it and registers then.
    if (IsDestroyed() || gameObject() == nullptr) return;
    if (enabled && gameObject()->activeInHierarchy() && !m_InWorld)
        PhysicsWorld::Instance().Add(this);
    else if (!enabled && m_InWorld)
        PhysicsWorld::Instance().Remove(this);
}

void Collider::setIsTrigger(bool isTrigger) {
    if (m_IsTrigger == isTrigger) return;
    m_IsTrigger = isTrigger;
    if (m_InWorld) PhysicsWorld::Instance().TriggerFlagChanged(this);
}

void Collider::setSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    m_SharedMaterial = std::move(material);
    // The world is notified, but m_ShapeDirty stays as it is, since a material does not alter the
    // geometry.
    if (m_InWorld) PhysicsWorld::Instance().ShapeChanged(this);
}

void Collider::ShapeChanged() {
    m_ShapeDirty = true;
    if (m_InWorld) PhysicsWorld::Instance().ShapeChanged(this);
}

void Collider::RefreshShape() const {
    const Transform* t = transform();
    if (t == nullptr) return;
    // Moving the object needs no notification: a differing transform version alone forces the
    // rebuild.
    if (!m_ShapeDirty && t->version() == m_BuiltTransformVersion) return;
    m_BuiltTransformVersion = t->version();
    m_ShapeDirty = false;
    BuildWorldShape(*t, m_Shape);
    // Counts rebuilds, so a holder of an older number can tell that its copy of the shape is
    // stale.
    ++m_ShapeVersion;
}

const ColliderWorldShape& Collider::WorldShape() const {
    RefreshShape();
    return m_Shape;
}

Bounds Collider::bounds() const {
    if (!m_Enabled || gameObject() == nullptr || !gameObject()->activeInHierarchy()) return Bounds();
    const auto& box = WorldShape().bounds;
    Bounds b;
    b.SetMinMax(box.min, box.max);
    return b;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    if (!m_Enabled || gameObject() == nullptr || !gameObject()->activeInHierarchy()) return position;
    return ShapeQueries::ClosestPoint(WorldShape(), position);
}

Vector3 Collider::ClosestPointOnBounds(Vector3 position) const { return bounds().ClosestPoint(position); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    hitInfo = RaycastHit{};
    // Written as a negated comparison so that a NaN distance is rejected along with negative ones.
    if (!m_InWorld || !(maxDistance >= 0.0f)) return false;
    // Unit length makes the reported distance a world distance, whatever the length of the ray's
    // direction.
    const Vector3 direction = ray.direction.normalized();
    if (direction == Vector3::zero) return false;
    ShapeQueries::Hit hit;
    if (!ShapeQueries::Ray(WorldShape(), ray.origin, direction, maxDistance,
                           PhysicsWorld::Instance().queriesHitBackfaces, hit))
        return false;
    hitInfo.point = hit.point;
    hitInfo.normal = hit.normal;
    hitInfo.distance = hit.distance;
    hitInfo.triangleIndex = hit.triangleIndex;
    hitInfo.collider = const_cast<Collider*>(this);
    return true;
}

void Collider::EngineAwake() { EngineActivated(); }

void Collider::EngineActivated() {
    if (m_Enabled && !m_InWorld && !IsDestroyed()) PhysicsWorld::Instance().Add(this);
}

void Collider::EngineDeactivated() {
    if (m_InWorld) PhysicsWorld::Instance().Remove(this);
}

void Collider::EngineDestroying() {
    if (m_InWorld) PhysicsWorld::Instance().Remove(this);
}

}  // namespace Engine
