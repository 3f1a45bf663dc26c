/*
 * Mixes two camera states into one for blends and overlapping shots.
 */
#include "engine/rig/CameraState.h"

namespace Engine::Rig {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    CameraState out;
    out.Lens = LensSettings::Lerp(a.Lens, b.Lens, t);
    out.ReferenceUp = Vector3::Slerp(a.ReferenceUp, b.ReferenceUp, t).normalized();
    out.HasLookAt = a.HasLookAt || b.HasLookAt;
    // A target on one side only is taken whole, not mixed with the other side's unset point.
    out.ReferenceLookAt = a.HasLookAt && b.HasLookAt ? Vector3::Lerp(a.ReferenceLookAt, b.ReferenceLookAt, t)
                                                     : (b.HasLookAt ? b.ReferenceLookAt : a.ReferenceLookAt);
    // Blend the final poses, so corrections (shakes) fade with their camera.
    out.RawPosition = Vector3::Lerp(a.FinalPosition(), b.FinalPosition(), t);
    // The corrections are already inside these poses, so those of `out` stay at their defaults.
    out.RawOrientation = Quaternion::Slerp(a.FinalOrientation(), b.FinalOrientation(), t);
    return out;
}

}  // namespace Engine::Rig
