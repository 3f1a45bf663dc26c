// A navigation agent: moves its object over the navigation world toward a
// destination, after the update phase of every frame (its own steering over
// the path corridor, described in NavMeshWorld.cpp):
// - enabling it puts it on the surface point nearest its object (within 1
//   unit across and its height up or down), else it is not on the surface and
//   a warning says so; disabling it forgets its path and its velocity;
// - SetDestination is accepted for a point near the surface (within 2 units
//   across and 4 up or down) while the agent is on it; the path is searched
//   in the next frame's movement step, "path pending" holding till it is;
//   CalculatePath and SetPath work at once;
// - each frame it accelerates (at `acceleration`) toward the next corner up
//   to `speed`, with auto braking slows to stop at `stoppingDistance` from
//   the end, stays on the surface, turns its object toward where it goes at
//   `angularSpeed` (with `updateRotation`) and places its object at its
//   position raised by `baseOffset` (with `updatePosition`);
// - agents closer than their radii push each other apart; of two with
//   different avoidance priorities, the lower number does not yield.
// A destination, position or velocity with a component that is no number is
// refused with a logged error. The same inputs give the same motion.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

namespace Engine {

class NavMeshWorld;
struct NavMeshAgentState;

class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    // Settings.
    float speed() const { return m_Speed; }
    void setSpeed(float speed);  // 0 or more
    float acceleration() const { return m_Acceleration; }
    void setAcceleration(float acceleration);  // 0 or more
    /// Degrees a second.
    float angularSpeed() const { return m_AngularSpeed; }
    void setAngularSpeed(float angularSpeed);
    float stoppingDistance() const { return m_StoppingDistance; }
    void setStoppingDistance(float distance);
    bool autoBraking() const { return m_AutoBraking; }
    void setAutoBraking(bool value) { m_AutoBraking = value; }
    float radius() const { return m_Radius; }
    void setRadius(float radius);
    float height() const { return m_Height; }
    void setHeight(float height);
    /// The object's height above the agent's point on the surface.
    float baseOffset() const { return m_BaseOffset; }
    void setBaseOffset(float offset);
    /// 0 to 99; the lower number yields less when agents push each other.
    int avoidancePriority() const { return m_AvoidancePriority; }
    void setAvoidancePriority(int priority);
    int areaMask() const { return m_AreaMask; }
    void setAreaMask(int mask) { m_AreaMask = mask; }
    bool updatePosition() const { return m_UpdatePosition; }
    void setUpdatePosition(bool value) { m_UpdatePosition = value; }
    bool updateRotation() const { return m_UpdateRotation; }
    void setUpdateRotation(bool value) { m_UpdateRotation = value; }

    // Movement.
    /// A stopped agent brakes (at its acceleration) and keeps its path.
    bool isStopped() const;
    void setIsStopped(bool stopped);
    bool isOnNavMesh() const;
    bool pathPending() const;
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const;
    /// The current path from the agent's position (its corners).
    NavMeshPath path() const;
    /// Along the path to its end; infinite while not known (a path pending,
    /// or more corners than the agent looks ahead), 0 without a path.
    float remainingDistance() const;
    /// The goal asked for last (on the surface), else the agent's position.
    Vector3 destination() const;
    void setDestination(Vector3 target) { SetDestination(target); }
    bool SetDestination(Vector3 target);
    bool SetPath(const NavMeshPath& path);
    /// The path to `target` from the agent's position, at once; false when there is none.
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;
    void ResetPath();
    /// Puts the agent on the surface point nearest `position`; false (and
    /// nothing changed) when there is none near. The path is forgotten.
    bool Warp(Vector3 position);
    /// The agent's velocity; writing it replaces the current one, and the
    /// steering goes on from it.
    Vector3 velocity() const;
    void setVelocity(Vector3 velocity);
    /// What the steering asks for this frame.
    Vector3 desiredVelocity() const;
    /// The agent's own position on the surface (the object's follows with updatePosition).
    Vector3 nextPosition() const;

    static void DescribeFields(FieldTable<NavMeshAgent>& fields);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;

    float m_Speed = 3.5f;
    float m_Acceleration = 8.0f;
    float m_AngularSpeed = 120.0f;
    float m_StoppingDistance = 0.0f;
    bool m_AutoBraking = true;
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    float m_BaseOffset = 0.0f;
    int m_AvoidancePriority = 50;
    int m_AreaMask = -1;
    bool m_UpdatePosition = true;
    bool m_UpdateRotation = true;

    std::unique_ptr<NavMeshAgentState> m_State;  // the world's record of it while enabled
    // The record of the last enabled spell, kept so that enabling again allocates nothing.
    std::unique_ptr<NavMeshAgentState> m_SpareState;
};

}  // namespace Engine
