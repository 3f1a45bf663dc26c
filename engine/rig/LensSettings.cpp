/*
 * Checks, blends and describes the settings of a camera lens. A new numeric setting has to be
 * considered in each of the three methods, since each one names its fields by hand.
 */
#include "engine/rig/LensSettings.h"

#include <cmath>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"

namespace Engine::Rig {

bool LensSettings::IsValid() const {
    const float numbers[] = {FieldOfView, OrthographicSize, NearClipPlane, FarClipPlane,
                             Dutch,       LensShift.x,      LensShift.y};
    // The range tests below would let some infinities through, such as an infinite far plane, so
    // finiteness is checked separately.
    for (const float n : numbers)
        if (!std::isfinite(n)) return false;
    // Both the field of view and the orthographic size must be valid, whichever projection is in
    // use. The near plane may be zero or negative as long as it lies below the far one.
    return FieldOfView > 0.0f && FieldOfView < 180.0f && OrthographicSize > 0.0f && NearClipPlane < FarClipPlane;
}

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
    // Starting from a copy of b means that a field not blended below jumps straight to b's value,
    // even at t = 0.
    LensSettings out = b;
    out.FieldOfView = Mathf::Lerp(a.FieldOfView, b.FieldOfView, t);
    out.OrthographicSize = Mathf::Lerp(a.OrthographicSize, b.OrthographicSize, t);
    out.NearClipPlane = Mathf::Lerp(a.NearClipPlane, b.NearClipPlane, t);
    out.FarClipPlane = Mathf::Lerp(a.FarClipPlane, b.FarClipPlane, t);
    out.Dutch = Mathf::Lerp(a.Dutch, b.Dutch, t);
    out.LensShift = Vector2::Lerp(a.LensShift, b.LensShift, t);
    return out;
}

void LensSettings::DescribeFields(FieldTable<LensSettings>& f) {
    f.Field("FieldOfView", &LensSettings::FieldOfView);
    f.Field("OrthographicSize", &LensSettings::OrthographicSize);
    f.Field("NearClipPlane", &LensSettings::NearClipPlane);
    f.Field("FarClipPlane", &LensSettings::FarClipPlane);
    f.Field("Dutch", &LensSettings::Dutch);
    f.Field("LensShift", &LensSettings::LensShift);
}

}  // namespace Engine::Rig
