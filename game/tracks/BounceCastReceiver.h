// A trampoline on the road: cars that hit it are thrown along its trajectory angle.
// Stand-in: the bounce itself (only the trajectory angle the jump queries read).
#pragma once

#include "game/tracks/CollisionCastReceiver.h"

namespace Tamsel::Racing {

class BounceCastReceiver : public CollisionCastReceiver {
public:
    /// The launch angle above the horizontal, in degrees.
    float TrajectoryAngle() const { return m_TrajectoryAngle; }
    void SetTrajectoryAngle(float degrees) { m_TrajectoryAngle = degrees; }

    static void DescribeFields(Engine::FieldTable<BounceCastReceiver>& f) {
        f.Field("m_TrajectoryAngle", &BounceCastReceiver::m_TrajectoryAngle);
    }

private:
    float m_TrajectoryAngle = 45.0f;
};

}  // namespace Tamsel::Racing
