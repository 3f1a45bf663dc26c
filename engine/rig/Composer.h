// An aim that turns the camera, without moving it, so that its look-at point
// (the look-at target's position plus an offset in the target's space, and
// optionally where it will be in a look-ahead time) sits at a point of the
// screen (x and y from 0 to 1, y down). The camera keeps its up toward the
// reference up (no roll: roll is the lens's dutch). Inside the dead zone the
// camera does not turn; between the dead and the soft zone it turns damped
// (horizontal and vertical damping), beyond the soft zone at once.
//
// The solver turns by heading about the up direction and by pitch: the point
// lands exactly on a centred screen point, and off the centre within the
// projection's curvature. The first update (or one after a cut) turns
// straight to the screen point.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/rig/RigComponentBase.h"

namespace Engine::Rig {

class Composer : public RigComponentBase {
public:
    Vector3 m_TrackedObjectOffset = Vector3::zero;  // in the look-at target's space
    float m_LookaheadTime = 0.0f;
    float m_HorizontalDamping = 0.5f;  // seconds
    float m_VerticalDamping = 0.5f;
    float m_ScreenX = 0.5f;        // 0 left, 1 right
    float m_ScreenY = 0.5f;        // 0 top, 1 bottom
    float m_DeadZoneWidth = 0.0f;  // fractions of the screen
    float m_DeadZoneHeight = 0.0f;
    float m_SoftZoneWidth = 0.8f;
    float m_SoftZoneHeight = 0.8f;

    eStage Stage() const override { return eStage::Aim; }
    void MutateCameraState(CameraState& state, float deltaTime, bool previousStateIsValid) override;

    /// The point it aimed at in its last update.
    Vector3 TrackedPoint() const { return m_TrackedPoint; }

    static void DescribeFields(FieldTable<Composer>& fields);

protected:
    /// Turns the camera so `point` sits on the screen point.
    void Compose(CameraState& state, Vector3 point, float deltaTime, bool previousStateIsValid);
    /// The point to aim at; false when there is none.
    virtual bool AimPoint(const CameraState& state, float deltaTime, bool previousStateIsValid, Vector3& point);

private:
    Vector3 m_TrackedPoint;
    Vector3 m_PreviousPoint;
};

}  // namespace Engine::Rig
