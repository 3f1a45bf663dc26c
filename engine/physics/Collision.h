// What a contact call of the simulation tells a behaviour
// (Behaviour::OnCollisionEnter, Stay and Exit): the other side of the
// contact (its collider, its rigid body when it has one, its object) and
// the points where the two touch this fixed step.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// One point of a contact, in world space.
struct ContactPoint {
    Vector3 point;
    /// Points from the other collider towards this one.
    Vector3 normal;
    /// The distance between the shapes at the point (negative: overlapping).
    float separation = 0.0f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

struct Collision {
    /// The other collider.
    Ref<Collider> collider;
    /// The other collider's rigid body; null for a static collider.
    Ref<Rigidbody> rigidbody;
    /// This side's collider.
    Ref<Collider> thisCollider;
    /// The contact points this step; empty in an exit call.
    std::vector<ContactPoint> contacts;
    /// This side's velocity minus the other side's, at the first contact
    /// point (zero in an exit call).
    Vector3 relativeVelocity;
    /// The impulse the solver applied to separate the two this step.
    Vector3 impulse;

    /// The other side's object (its body's object when it has a body).
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace Engine
