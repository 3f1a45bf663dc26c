/*
 * Keeps a tree of bounding boxes for the 2D colliders that take part. Add builds a collider's
 * shape and inserts its box; afterwards the tree follows moves and edits only when Sync is called.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"

namespace Engine {

namespace {
// The tree stores 3D boxes, so 2D bounds go in with no depth at z = 0.
CollisionGeometry::Aabb FlatBox(const Collider2DWorldShape& s) {
    return {Vector3(s.min.x, s.min.y, 0.0f), Vector3(s.max.x, s.max.y, 0.0f)};
}
}  // namespace

PhysicsWorld2D& PhysicsWorld2D::Instance() {
    static PhysicsWorld2D s_World;
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.Physics2D", [] { PhysicsWorld2D::Instance().Clear(); });
        return true;
    }();
    (void)s_Hooked;
    return s_World;
}

void PhysicsWorld2D::Add(Collider2D* collider) {
    if (collider->m_InWorld) return;
    collider->m_InWorld = true;
    collider->RefreshShape();
    collider->m_Proxy = m_Tree.Insert(FlatBox(collider->m_Shape), collider);
    collider->m_TreeVersion = collider->m_ShapeVersion;
    m_Colliders.push_back(collider);
}

void PhysicsWorld2D::Remove(Collider2D* collider) {
    if (!collider->m_InWorld) return;
    collider->m_InWorld = false;
    m_Tree.Remove(collider->m_Proxy);
    collider->m_Proxy = -1;
    m_Colliders.erase(std::remove(m_Colliders.begin(), m_Colliders.end(), collider), m_Colliders.end());
}

void PhysicsWorld2D::Sync() {
    const std::uint64_t changes = Transform::ChangeCount();
    // The change count is shared by all transforms, so any movement leads to a pass over every 2D
    // collider. The dirty flag covers shape edits, which the count may not show.
    if (changes == m_SyncedChangeCount && !m_ShapesDirty) return;
    m_SyncedChangeCount = changes;
    m_ShapesDirty = false;
    for (Collider2D* c : m_Colliders) {
        c->RefreshShape();
        // Only a shape whose version moved on has its tree box updated.
        if (c->m_ShapeVersion != c->m_TreeVersion) {
            m_Tree.Update(c->m_Proxy, FlatBox(c->m_Shape));
            c->m_TreeVersion = c->m_ShapeVersion;
        }
    }
}

void PhysicsWorld2D::Clear() {
    // Colliders marked as out make a later Remove return before it uses a stale proxy.
    for (Collider2D* c : m_Colliders) {
        c->m_InWorld = false;
        c->m_Proxy = -1;
    }
    m_Colliders.clear();
    m_Tree.Clear();
    m_SyncedChangeCount = ~std::uint64_t{0};
    m_ShapesDirty = true;
    queriesHitTriggers = true;
}

}  // namespace Engine
