// What a virtual camera's lens holds: the projection (vertical field of view
// or orthographic half-height), the clip planes, the roll about the view axis
// (dutch, degrees) and the lens shift (a fraction of the picture's size by
// which the picture's centre moves). The aspect and the projection kind are
// the output camera's: the brain hands them to the cameras it updates.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"

namespace Engine::Rig {

struct LensSettings {
    float FieldOfView = 60.0f;      // vertical, degrees (perspective)
    float OrthographicSize = 5.0f;  // half the view's height in world units (orthographic)
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    float Dutch = 0.0f;                 // roll about the view axis, degrees
    Vector2 LensShift = Vector2(0, 0);  // the picture's centre moves by this fraction of its size
    float Aspect = 16.0f / 9.0f;        // the output camera's (not serialized)
    bool Orthographic = false;          // the output camera's (not serialized)

    /// Every number finite, the field of view in (0, 180), a positive size
    /// and clip planes with near below far.
    bool IsValid() const;

    /// Each number interpolated; the aspect and projection kind are b's.
    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);

    static void DescribeFields(FieldTable<LensSettings>& fields);
};

}  // namespace Engine::Rig
