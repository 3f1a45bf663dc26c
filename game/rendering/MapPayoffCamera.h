// The camera that circles the whole track before a race: its virtual camera
// follows a target flown at constant speed around a closed path set in the
// scene, while the point it looks at glides between places over the grid in
// the path's stretches that the scene lists. The race intro resets and
// activates it and advances it every frame; it flies only while live.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Ease.h"

namespace Engine {
class Transform;
namespace Rig {
class VirtualCamera;
}
}  // namespace Engine

namespace Tamsel::Curves {
class BezierPath;
}

namespace Tamsel::Racing {

class MapPayoffCamera : public Engine::Behaviour {
public:
    /// A stretch of the path over which the look point glides from one target to another.
    struct LookAtTransition {
        float StartRatio = 0.0f;
        float EndRatio = 0.0f;
        Engine::Ref<Engine::Transform> StartTarget;
        Engine::Ref<Engine::Transform> EndTarget;

        static void DescribeFields(Engine::FieldTable<LookAtTransition>& fields);
    };

    Engine::Ref<Engine::Rig::VirtualCamera> m_Camera;
    Engine::Ref<Engine::Transform> m_FollowTarget;
    Engine::Ref<Engine::Transform> m_CurrentLookAtTarget;
    Engine::Ref<Engine::Transform> m_FirstLookAtTarget;
    Engine::Ref<Engine::Transform> m_SecondLookAtTarget;
    Engine::Ref<Curves::BezierPath> m_FollowTargetBezier;
    /// World units a second along the path.
    float m_CameraVelocity = 0.0f;
    /// The first one whose stretch holds the ratio wins.
    std::vector<LookAtTransition> m_LookAtTransitions;
    Engine::Tweening::Ease m_LookAtEaseType = Engine::Tweening::Ease::InOutSine;

    float CurrentDistance() const { return m_CurrentDistance; }
    void SetCurrentDistance(float distance) { m_CurrentDistance = distance; }
    float Ratio() const { return m_Ratio; }
    void SetRatio(float ratio) { m_Ratio = ratio; }

    /// Makes the camera live and places the two look-at targets over the grid's left and right quarters.
    void ActivateCamera();
    /// Flies on; nothing unless the camera is live (priority 11 or more).
    void UpdateCamera(float deltaTime);
    void DeactivateCamera();

    static void DescribeFields(Engine::FieldTable<MapPayoffCamera>& fields);

private:
    float m_CurrentDistance = 0.0f;  // distance flown along the path
    float m_Ratio = 0.0f;            // position along the path, 0 to 1
};

}  // namespace Tamsel::Racing
