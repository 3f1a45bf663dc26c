// The base of a virtual camera's bodies and aims: a component on the
// camera's object that works in one stage of the camera's update. A disabled
// component is skipped. The camera calls the one of each stage it finds on
// its object.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/rig/CameraState.h"
#include "engine/rig/RigStage.h"

namespace Engine::Rig {

class VirtualCamera;

class RigComponentBase : public Behaviour {
public:
    virtual eStage Stage() const = 0;
    /// Moves or turns the camera in `state`. `previousStateIsValid` is false
    /// when the camera was not updated in the last frame: damping is skipped.
    virtual void MutateCameraState(CameraState& state, float deltaTime, bool previousStateIsValid) = 0;

    /// The camera on this object, or null.
    VirtualCamera* VirtualCameraOf() const;
    /// The camera's follow and look-at targets (its own, else its parent rig's).
    Transform* FollowTarget() const;
    Transform* LookAtTarget() const;

protected:
    /// The target's world position; false (with a logged error naming the
    /// camera) when it is not finite, so the stage holds its pose.
    bool ReadTargetPosition(const Transform& target, Vector3& position) const;
};

}  // namespace Engine::Rig
