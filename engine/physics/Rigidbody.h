// A rigid body: makes its object move under the physics simulation, run
// once per fixed step (engine/FixedUpdate.h). The colliders of its object
// and of its children (down to a child with a body of its own) are the
// body's shape, one compound; a mesh collider on a body that is not
// kinematic stands as the convex hull of its mesh. Colliders under no body
// are static. A dynamic body falls with gravity, is pushed by forces and by
// what it touches; a kinematic one moves only where code puts it
// (MovePosition, MoveRotation), pushing the dynamic bodies in its way.
//
// After each step the simulation writes the bodies' poses into their
// transforms; a transform that code moved is read back before the next step
// (a teleport). Values that are not finite numbers are refused with a
// logged error, so that nothing spreads through the world.
#pragma once

#include "engine/Component.h"
#include "engine/content/EnumNames.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

/// How a force is applied: over the step and scaled by the mass (Force, in
/// newtons), over the step ignoring the mass (Acceleration), at once and
/// scaled by the mass (Impulse, newton seconds), or at once ignoring the
/// mass (VelocityChange).
#define ForceMode_LIST(X) X(Force, 0) X(Impulse, 1) X(VelocityChange, 2) X(Acceleration, 5)
ENGINE_ENUM(ForceMode, int, ForceMode_LIST)

/// Axes a body may not move along or turn about (world axes), as one flag set.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<int>(set) & static_cast<int>(flags)) != 0;
}

struct SimulatedBody;

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    /// Kilograms; a value of 0 or less, or not finite, is refused (logged)
    /// and the mass is kept.
    float mass() const { return m_Mass; }
    void setMass(float mass);
    /// Linear drag: each step the velocity is divided by (1 + step × drag).
    float drag() const { return m_Drag; }
    void setDrag(float drag);
    /// The same for the angular velocity (default 0.05).
    float angularDrag() const { return m_AngularDrag; }
    void setAngularDrag(float angularDrag);
    bool useGravity() const { return m_UseGravity; }
    void setUseGravity(bool useGravity);
    /// A kinematic body is moved by code only; forces do nothing to it.
    bool isKinematic() const { return m_IsKinematic; }
    void setIsKinematic(bool isKinematic);
    RigidbodyConstraints constraints() const { return m_Constraints; }
    void setConstraints(RigidbodyConstraints constraints);
    /// The same as a number (documents carry it so); bits outside the set are dropped.
    int constraintBits() const { return static_cast<int>(m_Constraints); }
    void setConstraintBits(int bits);

    /// World units per second.
    Vector3 velocity() const;
    void setVelocity(Vector3 velocity);
    /// Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void setAngularVelocity(Vector3 angularVelocity);
    /// The velocity of the body at a world point (its spin included).
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    /// The centre of mass relative to the transform's position, along the
    /// transform's turned axes; worked out from the colliders (their volumes'
    /// centres) unless set.
    Vector3 centerOfMass() const;
    void setCenterOfMass(Vector3 localCenter);
    /// Back to the centre worked out from the colliders.
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    /// The body's pose in the simulation (the transform's after each step).
    Vector3 position() const;
    /// Moves the body there at once (a teleport: no push on the way).
    void setPosition(Vector3 position);
    Quaternion rotation() const;
    void setRotation(Quaternion rotation);

    /// The world box around the body's colliders (empty without any).
    Bounds bounds() const;
    /// The point of the body's colliders nearest to `position` (its world
    /// centre of mass without colliders).
    Vector3 ClosestPoint(Vector3 position) const;

    /// A body at rest for a while sleeps: the simulation leaves it alone
    /// until something touches it, pushes it or sets its velocity.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// A force along the body's own axes.
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// A force at a world point: it pushes and, off the centre of mass, turns.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    /// An explosion of strength `explosionForce` at `explosionPosition`:
    ///   p     = ClosestPoint(explosionPosition)
    ///   d     = |p − explosionPosition|; nothing happens when radius > 0 and d > radius
    ///   fade  = 1 − d / radius when radius > 0, else 1
    ///   from  = explosionPosition − (0, upwardsModifier, 0)
    ///   force = normalise(p − from) × explosionForce × fade (straight up when p = from)
    /// applied as AddForceAtPosition(force, p, mode): a positive upwards
    /// modifier lifts the bodies it throws.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    /// A kinematic body moves there during the next step, pushing the
    /// dynamic bodies in its way; a dynamic one is put there at that step,
    /// keeping its velocity.
    void MovePosition(Vector3 position);
    /// The same for the rotation: a kinematic body turns there during the
    /// next step; a dynamic one is turned there at that step (its physical
    /// rotation move), keeping its spin.
    void MoveRotation(Quaternion rotation);

    /// Engine use: the body takes part in the simulation (on an active object).
    bool IsSimulated() const { return m_Body != nullptr; }
    /// Engine use: whether code set the centre of mass.
    bool HasSetCenterOfMass() const { return m_CenterOfMassSet; }
    /// Engine use: the centre of mass code assigned (meaningful while HasSetCenterOfMass()).
    Vector3 AssignedCenterOfMass() const { return m_CenterOfMass; }

protected:
    void EngineAwake() override;
    void EngineActivated() override;
    void EngineDeactivated() override;
    void EngineDestroying() override;

private:
    friend class PhysicsSimulation;

    bool Refuse(const char* what, Vector3 value) const;
    void ApplyForce(Vector3 force, Vector3* position, ForceMode mode);
    void ApplyTorque(Vector3 torque, ForceMode mode);

    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    RigidbodyConstraints m_Constraints = RigidbodyConstraints::None;
    bool m_CenterOfMassSet = false;   // set by code, not worked out from the colliders
    Vector3 m_CenterOfMass;           // the set one (see centerOfMass())
    SimulatedBody* m_Body = nullptr;  // the simulation's record while the body takes part
};

}  // namespace Engine
