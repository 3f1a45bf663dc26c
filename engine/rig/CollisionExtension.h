// An extension that checks the line from the camera to its look-at target
// against the physics casts: colliders on the layers of the mask block it,
// except colliders whose object's tag is the ignore tag and the target's own
// colliders; the last `minimum distance` before the target never counts.
// With obstacle avoidance on, after the body stage the camera is pulled in
// front of the obstacle nearest the target (a position correction); either
// way, after the last stage it records whether the target is obscured, which
// a clear shot reads.
#pragma once

#include <string>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/rig/RigExtension.h"

namespace Engine {
class Transform;
}

namespace Engine::Rig {

class CollisionExtension : public RigExtension {
public:
    int m_CollideAgainst = 1;  // layer mask of the obstacles (the default layer)
    std::string m_IgnoreTag;   // obstacles with this tag never block
    float m_MinimumDistanceFromTarget = 0.1f;
    bool m_AvoidObstacles = true;

    void PostPipelineStageCallback(VirtualCameraBase& camera, eStage stage, CameraState& state,
                                   float deltaTime) override;

    /// Whether the target was obscured at the camera's last update.
    bool IsTargetObscured() const { return m_TargetObscured; }
    /// The first blocking hit from `from` toward `to`, stopping the minimum
    /// distance short of `to`; false when the line is clear.
    bool FindObstacle(Vector3 from, Vector3 to, const Transform* target, Vector3& hitPoint) const;

    static void DescribeFields(FieldTable<CollisionExtension>& fields);

private:
    bool FirstBlockingHit(Vector3 from, Vector3 direction, float length, const Transform* target,
                          Vector3& hitPoint) const;

    bool m_TargetObscured = false;
};

}  // namespace Engine::Rig
