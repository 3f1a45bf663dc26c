// Lets one transform follow another's position and another's facing,
// smoothed by critically damped smoothing, in its world object's late
// update: after the frame's states and behaviours, with the sandbox's frame
// time, so it stands still in the pause.
#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBaseController.h"

namespace KOVA::WorldObjects {

class FollowTransformController : public WorldObjectBaseController {
public:
    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool value) { m_IsEnabled = value; }
    void SetFollowPosition(Engine::Transform* toMove, Engine::Transform* toFollow, float smoothTime) {
        m_FollowPosition = true;
        m_TransformToMove = toMove;
        m_PositionToFollow = toFollow;
        m_PositionSmoothTime = smoothTime;
    }
    void SetFollowRotation(Engine::Transform* toRotate, Engine::Transform* toFollow, float smoothTime) {
        m_FollowRotation = true;
        m_TransformToRotate = toRotate;
        m_RotationToFollow = toFollow;
        m_RotationSmoothTime = smoothTime;
    }

    void LateUpdateController(float deltaTime) override;
    /// Copies position and facing at once, each only when it is followed.
    void ForceSync();

    static void DescribeFields(Engine::FieldTable<FollowTransformController>& fields);

private:
    bool m_FollowPosition = false;
    Engine::Ref<Engine::Transform> m_TransformToMove;
    Engine::Ref<Engine::Transform> m_PositionToFollow;
    float m_PositionSmoothTime = 0.0f;
    bool m_FollowRotation = false;
    Engine::Ref<Engine::Transform> m_TransformToRotate;
    Engine::Ref<Engine::Transform> m_RotationToFollow;
    float m_RotationSmoothTime = 0.0f;
    Engine::Vector3 m_PositionVelocity;
    Engine::Vector3 m_RotationVelocity;
    bool m_IsEnabled = true;
};

}  // namespace KOVA::WorldObjects
