// The rigid-body simulation behind Rigidbody: its world of bodies and
// static colliders, the settings it steps with (gravity, solver
// iterations), the step the fixed update runs, and the contact pairs with
// their enter, stay and exit calls. The solver itself is a library's, kept
// inside PhysicsSimulation.cpp: nothing of it shows here. Engine internals:
// game code uses Rigidbody, the colliders and Physics.
#pragma once

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;
class Rigidbody;
struct SimulatedBody;

class PhysicsSimulation {
public:
    static PhysicsSimulation& Instance();

    // Settings.
    Vector3 gravity() const;
    /// Refused (logged) when not finite.
    void setGravity(Vector3 gravity);
    int solverIterations() const;
    /// At least 1.
    void setSolverIterations(int iterations);

    /// One step of `step` seconds: transforms moved by code are read back,
    /// the bodies move, their poses are written to their transforms and the
    /// contact calls are made. Nothing happens without bodies.
    void Step(float step);

    // Bodies (from Rigidbody).
    void AddBody(Rigidbody* body);
    /// Contacts of the body's colliders send their exits now, while both
    /// sides still exist.
    void RemoveBody(Rigidbody* body);
    /// Mass, kinematic flag, constraints, drag or centre of mass changed.
    void BodyChanged(Rigidbody* body);

    // Colliders (from the physics world, as they take part or stop).
    void ColliderAdded(Collider* collider);
    /// With `sendExits`, the collider's contacts end with their exit calls.
    void ColliderRemoved(Collider* collider, bool sendExits);
    void ColliderChanged(Collider* collider);

    // A body's state, for Rigidbody.
    static Vector3 Velocity(const SimulatedBody& body);
    static void SetVelocity(SimulatedBody& body, Vector3 velocity);
    static Vector3 AngularVelocity(const SimulatedBody& body);
    static void SetAngularVelocity(SimulatedBody& body, Vector3 velocity);
    static Vector3 PointVelocity(const SimulatedBody& body, Vector3 worldPoint);
    static Vector3 Position(const SimulatedBody& body);
    static Quaternion Rotation(const SimulatedBody& body);
    static void Teleport(SimulatedBody& body, Vector3 position, Quaternion rotation);
    static Vector3 WorldCenterOfMass(const SimulatedBody& body);
    static Vector3 CenterOfMass(const SimulatedBody& body);
    /// A world force (and, with a point, its turn) applied by mode.
    static void ApplyForce(SimulatedBody& body, Vector3 force, const Vector3* point, int mode);
    static void ApplyTorque(SimulatedBody& body, Vector3 torque, int mode);
    static void MoveTo(SimulatedBody& body, const Vector3* position, const Quaternion* rotation);
    static bool IsSleeping(const SimulatedBody& body);
    static void Sleep(SimulatedBody& body);
    static void WakeUp(SimulatedBody& body);
    /// Brings a body's shape, mass and flags up to date now (they are
    /// otherwise rebuilt at the next step), so that what is done to it
    /// meets its current mass and constraints.
    static void Prepare(SimulatedBody& body);

    /// An empty world with the default settings; bodies still alive are let go.
    void Clear();

    ~PhysicsSimulation();

    /// The solver's world (PhysicsSimulation.cpp).
    struct World;

private:
    PhysicsSimulation();
    std::unique_ptr<World> m_World;
};

}  // namespace Engine
