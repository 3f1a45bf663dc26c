/*
 * Holds a body's settings and passes work on to PhysicsSimulation through m_Body, which is null
 * while the component has no simulated body. Activation asks for the body; deactivation and
 * destruction give it up. Without one, poses are read from and written to the transform,
 * velocities read as zero, and forces do nothing. Vectors and rotations coming from callers are
 * checked for finite values before they are stored or handed on.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSimulation.h"

namespace Engine {

namespace {

bool BodyValueFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool BodyValueFinite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The colliders that move with the body: on its object and below, down to a
// child with a body of its own.
template <typename F>
void ForEachCollider(const Rigidbody& body, F&& each) {
    for (Collider* c : body.GetComponentsInChildren<Collider>()) {
        // Trigger volumes and colliders outside the physics world are passed over, so neither
        // bounds nor ClosestPoint takes them into account.
        if (!c->IsInWorld() || c->isTrigger()) continue;
        const Rigidbody* owner = c->GetComponentInParent<Rigidbody>();
        if (owner == &body) each(c);
    }
}

}  // namespace

Rigidbody::~Rigidbody() {
    // A component without a simulated body leaves the simulation alone here.
    if (m_Body != nullptr) PhysicsSimulation::Instance().RemoveBody(this);
}

// Returns true when the caller must drop the value, having logged it under the name given in
// `what`. Callers test this before m_Body, so a bad value is reported even without a body.
bool Rigidbody::Refuse(const char* what, Vector3 value) const {
    if (BodyValueFinite(value)) return false;
    Debug::LogError(std::string("Rigidbody '")
                        .append(name())
                        .append("': a ")
                        .append(what)
                        .append(" that is not a finite vector is refused."));
    return true;
}

void Rigidbody::setMass(float mass) {
    // The finite test is needed beside the range test: NaN <= 0 is false, so a NaN would otherwise
    // be stored.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Debug::LogError(
            Tamsel::Format("Rigidbody '{0}': a mass of {1} is refused; it must be above 0. The mass stays {2}.", name(),
                           mass, m_Mass));
        return;
    }
    m_Mass = mass;
    PhysicsSimulation::Instance().BodyChanged(this);
}

void Rigidbody::setDrag(float drag) {
    // Must come before the clamp, since std::max(NaN, 0) gives NaN back. Finite negative values
    // are not refused but become 0.
    if (!std::isfinite(drag)) {
        Debug::LogError("Rigidbody '" + name() + "': a drag that is not a finite number is refused.");
        return;
    }
    m_Drag = std::max(drag, 0.0f);
}

void Rigidbody::setAngularDrag(float angularDrag) {
    if (!std::isfinite(angularDrag)) {
        Debug::LogError("Rigidbody '" + name() + "': an angular drag that is not a finite number is refused.");
        return;
    }
    m_AngularDrag = std::max(angularDrag, 0.0f);
}

void Rigidbody::setUseGravity(bool useGravity) {
    if (m_UseGravity == useGravity) return;
    m_UseGravity = useGravity;
    PhysicsSimulation::Instance().BodyChanged(this);
}

void Rigidbody::setIsKinematic(bool isKinematic) {
    if (m_IsKinematic == isKinematic) return;
    m_IsKinematic = isKinematic;
    PhysicsSimulation::Instance().BodyChanged(this);
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
    if (m_Constraints == constraints) return;
    m_Constraints = constraints;
    PhysicsSimulation::Instance().BodyChanged(this);
}

void Rigidbody::setConstraintBits(int bits) {
    // Bits outside FreezeAll are dropped, so an integer from elsewhere cannot put unknown flags
    // into the constraints.
    setConstraints(static_cast<RigidbodyConstraints>(bits & static_cast<int>(RigidbodyConstraints::FreezeAll)));
}

Vector3 Rigidbody::velocity() const { return m_Body ? PhysicsSimulation::Velocity(*m_Body) : Vector3::zero; }

void Rigidbody::setVelocity(Vector3 velocity) {
    // Without a body the velocity is not remembered for later; the call has no effect.
    if (Refuse("velocity", velocity) || m_Body == nullptr) return;
    PhysicsSimulation::SetVelocity(*m_Body, velocity);
}

Vector3 Rigidbody::angularVelocity() const {
    return m_Body ? PhysicsSimulation::AngularVelocity(*m_Body) : Vector3::zero;
}

void Rigidbody::setAngularVelocity(Vector3 angularVelocity) {
    if (Refuse("angular velocity", angularVelocity) || m_Body == nullptr) return;
    PhysicsSimulation::SetAngularVelocity(*m_Body, angularVelocity);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (!BodyValueFinite(worldPoint) || m_Body == nullptr) return Vector3::zero;
    return PhysicsSimulation::PointVelocity(*m_Body, worldPoint);
}

Vector3 Rigidbody::centerOfMass() const {
    // A centre that was set wins over the one the simulation reports.
    if (m_CenterOfMassSet) return m_CenterOfMass;
    return m_Body ? PhysicsSimulation::CenterOfMass(*m_Body) : Vector3::zero;
}

void Rigidbody::setCenterOfMass(Vector3 localCenter) {
    if (Refuse("centre of mass", localCenter)) return;
    // A separate flag, because (0, 0, 0) is a valid centre and could not also mean "not set".
    m_CenterOfMassSet = true;
    m_CenterOfMass = localCenter;
    PhysicsSimulation::Instance().BodyChanged(this);
}

void Rigidbody::ResetCenterOfMass() {
    m_CenterOfMassSet = false;
    PhysicsSimulation::Instance().BodyChanged(this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (m_Body) return PhysicsSimulation::WorldCenterOfMass(*m_Body);
    const Transform* t = transform();
    // Rotation and position are applied but not scale: a local centre of (0, 1, 0) on an unrotated
    // object at (2, 0, 0) gives (2, 1, 0) at any scale.
    return t ? t->position() + t->rotation() * centerOfMass() : Vector3::zero;
}

Vector3 Rigidbody::position() const {
    if (m_Body) return PhysicsSimulation::Position(*m_Body);
    return transform() ? transform()->position() : Vector3::zero;
}

void Rigidbody::setPosition(Vector3 position) {
    if (Refuse("position", position)) return;
    // Teleport takes a whole pose, so the current rotation is passed along to keep it; setRotation
    // does the same with the position.
    if (m_Body)
        PhysicsSimulation::Teleport(*m_Body, position, rotation());
    else if (transform())
        transform()->setPosition(position);
}

Quaternion Rigidbody::rotation() const {
    if (m_Body) return PhysicsSimulation::Rotation(*m_Body);
    return transform() ? transform()->rotation() : Quaternion::identity;
}

void Rigidbody::setRotation(Quaternion rotation) {
    if (!BodyValueFinite(rotation)) {
        Debug::LogError("Rigidbody '" + name() + "': a rotation that is not finite is refused.");
        return;
    }
    // Scaled to unit length first, so the body and the transform are both given a pure rotation.
    rotation = rotation.normalized();
    if (m_Body)
        PhysicsSimulation::Teleport(*m_Body, position(), rotation);
    else if (transform())
        transform()->setRotation(rotation);
}

Bounds Rigidbody::bounds() const {
    Bounds box;
    bool any = false;
    ForEachCollider(*this, [&](Collider* c) {
        // The first box replaces the default one. Encapsulating from the start would stretch the
        // result to take in the default box as well. With no collider, the default box is
        // returned.
        if (!any)
            box = c->bounds();
        else
            box.Encapsulate(c->bounds());
        any = true;
    });
    return box;
}

Vector3 Rigidbody::ClosestPoint(Vector3 position) const {
    bool any = false;
    Vector3 best;
    float bestDistance = 0.0f;
    ForEachCollider(*this, [&](Collider* c) {
        const Vector3 p = c->ClosestPoint(position);
        const float d = (p - position).sqrMagnitude();
        // Squared distances order the same way as real ones and save the root. On a tie the
        // earlier collider keeps its point.
        if (!any || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
        any = true;
    });
    // With no collider to measure, the centre of mass stands in, so AddExplosionForce still has a
    // point to push on.
    return any ? best : worldCenterOfMass();
}

bool Rigidbody::IsSleeping() const { return m_Body ? PhysicsSimulation::IsSleeping(*m_Body) : false; }

void Rigidbody::Sleep() {
    if (m_Body) PhysicsSimulation::Sleep(*m_Body);
}

void Rigidbody::WakeUp() {
    if (m_Body) PhysicsSimulation::WakeUp(*m_Body);
}

void Rigidbody::ApplyForce(Vector3 force, Vector3* position, ForceMode mode) {
    // Both vectors are checked before either is used. A null position means that the force has no
    // point of application of its own.
    if (Refuse("force", force) || (position != nullptr && Refuse("force position", *position))) return;
    if (m_Body) PhysicsSimulation::ApplyForce(*m_Body, force, position, static_cast<int>(mode));
}

void Rigidbody::ApplyTorque(Vector3 torque, ForceMode mode) {
    if (Refuse("torque", torque)) return;
    if (m_Body) PhysicsSimulation::ApplyTorque(*m_Body, torque, static_cast<int>(mode));
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) { ApplyForce(force, nullptr, mode); }

// Turns the force from the body's axes to world axes, as ApplyForce is given world vectors by its
// other callers.
void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { ApplyForce(rotation() * force, nullptr, mode); }

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) { ApplyTorque(torque, mode); }

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { ApplyTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    ApplyForce(force, &position, mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    // Numbers that are not finite end the call silently; a bad position is logged by Refuse.
    if (!std::isfinite(explosionForce) || !std::isfinite(explosionRadius) || !std::isfinite(upwardsModifier) ||
        Refuse("explosion position", explosionPosition))
        return;
    Vector3 point = ClosestPoint(explosionPosition);
    const float distance = (point - explosionPosition).magnitude();
    // A radius of 0 or less means no limit: nothing is out of reach, and the fade below stays at 1
    // without dividing by the radius.
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // Falls off linearly: at distance 4 with radius 10 the fade is 0.6, so a force of 500 pushes
    // with 300. At exactly the radius it is 0.
    const float fade = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    // Lowering the origin tilts the push upwards without changing the fade. For an explosion at
    // (0, 0, 0), a point at (3, 0, 0) and a modifier of 3, the direction is about (0.71, 0.71, 0),
    // while the distance stays 3.
    const Vector3 from = explosionPosition - Vector3(0.0f, upwardsModifier, 0.0f);
    Vector3 direction = (point - from).normalized();
    // When the point coincides with the lowered origin there is no direction to take, so the push
    // goes straight up.
    if (direction == Vector3::zero) direction = Vector3::up;
    ApplyForce(direction * (explosionForce * fade), &point, mode);
}

void Rigidbody::MovePosition(Vector3 position) {
    if (Refuse("position", position)) return;
    // Only the position is handed over, with null for the rotation; MoveRotation does the reverse.
    // Without a body the transform is moved at once.
    if (m_Body)
        PhysicsSimulation::MoveTo(*m_Body, &position, nullptr);
    else if (transform())
        transform()->setPosition(position);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!BodyValueFinite(rotation)) {
        Debug::LogError("Rigidbody '" + name() + "': a rotation that is not finite is refused.");
        return;
    }
    rotation = rotation.normalized();
    if (m_Body)
        PhysicsSimulation::MoveTo(*m_Body, nullptr, &rotation);
    else if (transform())
        transform()->setRotation(rotation);
}

void Rigidbody::EngineAwake() { EngineActivated(); }

void Rigidbody::EngineActivated() {
    // Awake and activation both lead here, so the null check keeps a body that already exists from
    // being added again. A destroyed component gets none.
    if (m_Body == nullptr && !IsDestroyed()) PhysicsSimulation::Instance().AddBody(this);
}

void Rigidbody::EngineDeactivated() {
    if (m_Body != nullptr) PhysicsSimulation::Instance().RemoveBody(this);
}

void Rigidbody::EngineDestroying() {
    if (m_Body != nullptr) PhysicsSimulation::Instance().RemoveBody(this);
}

}  // namespace Engine
