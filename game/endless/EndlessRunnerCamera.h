// The endless runner's chase camera: once told what to follow, it sits on
// the car every frame and turns with the car's yaw and roll, keeping its
// own pitch.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Tamsel::Racing {

class EndlessRunnerCamera : public Engine::Behaviour {
public:
    /// Follows `target` from now on.
    void StartFollow(Engine::Transform* target);
    /// Stops following and forgets both transforms.
    void CleanUp();
    void Update() override { Follow(); }
    /// The frame's step: the target's position and its y and z angles, with the camera's own x angle.
    void Follow();

    bool IsFollowing() const { return m_StartedFollow; }

private:
    bool m_StartedFollow = false;                    // following has begun
    Engine::Ref<Engine::Transform> m_Follow;         // the followed transform
    Engine::Ref<Engine::Transform> m_ThisTransform;  // the camera's own transform
};

}  // namespace Tamsel::Racing
