// The state a virtual camera computes in one update and the brain blends and
// writes to the engine camera: the lens, the up direction it composes by,
// the point it looks at (when it has one), its raw pose from the body and
// aim, and the corrections later stages add (shakes, collisions). The final
// pose is the raw pose with the corrections.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/rig/LensSettings.h"

namespace Engine::Rig {

struct CameraState {
    LensSettings Lens;
    Vector3 ReferenceUp = Vector3::up;
    Vector3 ReferenceLookAt = Vector3::zero;
    bool HasLookAt = false;
    Vector3 RawPosition = Vector3::zero;
    Quaternion RawOrientation = Quaternion::identity;
    Vector3 PositionCorrection = Vector3::zero;
    Quaternion OrientationCorrection = Quaternion::identity;

    Vector3 FinalPosition() const { return RawPosition + PositionCorrection; }
    Quaternion FinalOrientation() const { return RawOrientation * OrientationCorrection; }

    /// The state a fraction `t` of the way from a to b (positions and lenses
    /// interpolated, orientations spherically).
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace Engine::Rig
