// A body that keeps the camera at an offset from its follow target, in a
// frame chosen by the binding mode, with damping per axis of that frame.
//  - LockToTargetOnAssign: the target's rotation when it was first followed;
//  - LockToTargetWithWorldUp: the target's heading about the up direction;
//  - LockToTargetNoRoll: the target's forward, levelled to the up direction;
//  - LockToTarget: the target's rotation;
//  - WorldSpace: the world's axes;
//  - SimpleFollowWithWorldUp: the heading from the camera to the target, so
//    the camera trails at the offset's distance without turning with it.
// The camera's rotation is left to the aim.
#pragma once

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/rig/RigComponentBase.h"

namespace Engine::Rig {

#define eBindingMode_LIST(X)      \
    X(LockToTargetOnAssign, 0)    \
    X(LockToTargetWithWorldUp, 1) \
    X(LockToTargetNoRoll, 2) X(LockToTarget, 3) X(WorldSpace, 4) X(SimpleFollowWithWorldUp, 5)
ENGINE_ENUM(eBindingMode, int, eBindingMode_LIST)

class Transposer : public RigComponentBase {
public:
    eBindingMode m_BindingMode = eBindingMode::LockToTargetWithWorldUp;
    Vector3 m_FollowOffset = Vector3(0, 0, -10);  // in the binding frame
    float m_XDamping = 1.0f;                      // seconds, per axis of the binding frame
    float m_YDamping = 1.0f;
    float m_ZDamping = 1.0f;

    eStage Stage() const override { return eStage::Body; }
    void MutateCameraState(CameraState& state, float deltaTime, bool previousStateIsValid) override;

    static void DescribeFields(FieldTable<Transposer>& fields);

protected:
    /// The frame the offset is in.
    virtual Quaternion TargetFrame(const Transform& target, Vector3 targetPosition, const CameraState& state,
                                   float deltaTime);
    /// Moves the camera toward `desired`, damped per axis of `frame`.
    void MoveToward(CameraState& state, Vector3 desired, Quaternion frame, float deltaTime,
                    bool previousStateIsValid) const;

private:
    Ref<Transform> m_AssignedTarget;
    Quaternion m_AssignedRotation = Quaternion::identity;
};

/// The heading (degrees about `up`) of a direction, measured from the world's
/// forward levelled to `up`; 0 for a direction along `up`.
float HeadingOf(Vector3 direction, Vector3 up);

}  // namespace Engine::Rig
