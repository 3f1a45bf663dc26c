// The rig's one damping rule and its zone rule, shared by every body and aim.
// Damping 0 snaps; otherwise the remaining distance closes exponentially, 99 %
// of it in `damping` seconds, and a remainder too small to see is closed at
// once, so a camera comes exactly to rest. A frame time of 0 moves nothing.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine::Rig {

class Damper {
public:
    /// Below this a remainder counts as reached.
    static constexpr float kRestEpsilon = 1e-4f;

    /// The part of `initial` to cover in a frame of `deltaTime`.
    static float Damp(float initial, float damping, float deltaTime);
    /// The same per axis, with a damping time per axis.
    static Vector3 Damp(Vector3 initial, Vector3 damping, float deltaTime);

    /// A position moved from `current` toward `desired`, damped per axis of
    /// `frame`; straight to `desired` when `snap`.
    static Vector3 DampInFrame(Vector3 current, Vector3 desired, Quaternion frame, Vector3 damping, float deltaTime,
                               bool snap);

    /// How far to move against an error measured from a zone's centre: not at
    /// all inside the dead zone (half extent `dead`), damped between the dead
    /// and the soft zone's edge (half extent `soft`, at least `dead`), and at
    /// once for what lies beyond the soft zone. `snap` covers the whole error.
    static float ZoneMove(float error, float dead, float soft, float damping, float deltaTime, bool snap);
};

}  // namespace Engine::Rig
