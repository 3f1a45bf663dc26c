// A body that moves the camera, without turning it, so that its follow target
// sits at a point of the screen (screen x and y from 0 to 1, y down) at a
// camera distance along the view. The target may wander inside the dead zone
// (fractions of the screen, and a depth in world units) without moving the
// camera; between the dead and the soft zone the camera follows damped, and
// beyond the soft zone at once. Look-ahead aims at where the target will be
// in that many seconds at its present velocity (smoothed over the look-ahead
// smoothing time), optionally ignoring its vertical motion.
//
// The solver works on the plane at the camera distance: damping 0 puts the
// target exactly on its screen point; the first update (or one after a cut)
// puts it there whatever the zones and damping.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/rig/RigComponentBase.h"

namespace Engine::Rig {

class FramingTransposer : public RigComponentBase {
public:
    float m_LookaheadTime = 0.0f;       // seconds ahead (0: none)
    float m_LookaheadSmoothing = 0.0f;  // seconds over which the velocity is smoothed
    bool m_LookaheadIgnoreY = false;
    float m_XDamping = 1.0f;  // seconds, in the camera's frame
    float m_YDamping = 1.0f;
    float m_ZDamping = 1.0f;
    float m_ScreenX = 0.5f;  // 0 left, 1 right
    float m_ScreenY = 0.5f;  // 0 top, 1 bottom
    float m_CameraDistance = 10.0f;
    float m_DeadZoneWidth = 0.0f;   // fraction of the screen
    float m_DeadZoneHeight = 0.0f;  // fraction of the screen
    float m_DeadZoneDepth = 0.0f;   // world units along the view
    float m_SoftZoneWidth = 0.8f;
    float m_SoftZoneHeight = 0.8f;

    eStage Stage() const override { return eStage::Body; }
    void MutateCameraState(CameraState& state, float deltaTime, bool previousStateIsValid) override;

    static void DescribeFields(FieldTable<FramingTransposer>& fields);

private:
    Vector3 PredictedPosition(Vector3 position, float deltaTime, bool previousStateIsValid);

    Vector3 m_PreviousTargetPosition;
    Vector3 m_SmoothedVelocity;
};

}  // namespace Engine::Rig
