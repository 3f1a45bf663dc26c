// The 2D physics world behind Physics2D: the 2D colliders that take part
// and a broad-phase tree of their flat boxes, kept in step with their
// transforms. Engine internals.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/AabbTree.h"

namespace Engine {

class Collider2D;

class PhysicsWorld2D {
public:
    static PhysicsWorld2D& Instance();

    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    void ShapeChanged() { m_ShapesDirty = true; }
    void Sync();
    const AabbTree& Tree() const { return m_Tree; }

    bool queriesHitTriggers = true;

    void Clear();

private:
    PhysicsWorld2D() = default;
    // Colliders that outlive the world (at program exit) must not reach back into it.
    ~PhysicsWorld2D() { Clear(); }

    AabbTree m_Tree;
    std::vector<Collider2D*> m_Colliders;
    std::uint64_t m_SyncedChangeCount = ~std::uint64_t{0};
    bool m_ShapesDirty = true;
};

}  // namespace Engine
