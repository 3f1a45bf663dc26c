// The base of the 3D colliders: a shape attached to a game object that the
// physics queries (ray casts, shape casts, overlaps) and the trigger volumes
// see. A collider takes part while it is enabled and its object is active in
// the hierarchy; its layer is its object's layer. The shape follows the
// object's transform (position, rotation and the world scale). The
// simulation (engine/physics/Rigidbody.h) moves the colliders of rigid
// bodies; the others stand still.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionGeometry.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class PhysicMaterial;

/// A collider's shape placed in the world.
struct ColliderWorldShape {
    enum class Kind : std::uint8_t { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    CollisionGeometry::ConvexShape convex;        // box, sphere (a point core) or capsule (a segment core)
    std::vector<Vector3> vertices;                // mesh: the vertices in world space
    const std::vector<int>* triangles = nullptr;  // mesh: three indices a triangle (the collider's own list)
    CollisionGeometry::Aabb bounds;               // the world box around the shape
};

class Collider : public Component {
public:
    ~Collider() override;

    bool enabled() const { return m_Enabled; }
    /// A disabled collider is left out of every query; a trigger it was in
    /// sends its exit at once.
    void setEnabled(bool enabled);

    /// A trigger is a volume: queries see it only when asked to, and the
    /// objects it overlaps get enter, stay and exit calls.
    bool isTrigger() const { return m_IsTrigger; }
    void setIsTrigger(bool isTrigger);

    /// The surface the simulation gives the collider (friction, bounce);
    /// null for the default one.
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return m_SharedMaterial; }
    void setSharedMaterial(std::shared_ptr<PhysicMaterial> material);

    /// The world box around the collider; empty (zero centre and size) while
    /// the collider is disabled or its object inactive.
    Bounds bounds() const;

    /// The point of the collider nearest to `position` (the position itself
    /// when it is inside a solid shape; mesh colliders are surfaces). A
    /// collider that takes no part gives the position back.
    Vector3 ClosestPoint(Vector3 position) const;
    /// The point of `bounds()` nearest to `position`.
    Vector3 ClosestPointOnBounds(Vector3 position) const;

    /// Casts a ray against this collider only, whatever its layer.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;

    /// Enabled and on an object active in the hierarchy: the queries see it.
    bool IsInWorld() const { return m_InWorld; }

    /// The shape in world space as of the current transform.
    const ColliderWorldShape& WorldShape() const;

protected:
    Collider() = default;

    /// Fills `out` with the shape placed by `transform`.
    virtual void BuildWorldShape(const Transform& transform, ColliderWorldShape& out) const = 0;
    /// Subclasses call this when a field of the shape changes.
    void ShapeChanged();

    void EngineAwake() override;
    void EngineActivated() override;
    void EngineDeactivated() override;
    void EngineDestroying() override;

private:
    friend class PhysicsWorld;

    /// Rebuilds the cached world shape when the transform or a field changed.
    void RefreshShape() const;

    bool m_Enabled = true;
    bool m_IsTrigger = false;
    bool m_InWorld = false;
    std::shared_ptr<PhysicMaterial> m_SharedMaterial;

    // Kept by the physics world.
    int m_Proxy = -1;                  // leaf in the broad phase
    int m_WorldIndex = -1;             // place in the world's list
    std::uint64_t m_TreeVersion = 0;   // shape version the broad phase holds
    mutable bool m_ShapeDirty = true;  // a field changed since the last build
    mutable std::uint64_t m_ShapeVersion = 1;
    mutable std::uint64_t m_BuiltTransformVersion = 0;  // the transform's version at the last build
    mutable ColliderWorldShape m_Shape;
};

}  // namespace Engine
