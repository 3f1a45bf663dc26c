/*
 * Resolves a ramp's jump settings: the extra stunt turns, and the longest jump once the scene's
 * two switches are applied to the authored range.
 */
#include "game/tracks/road/TrackJumpData.h"

#include <limits>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Racing {

using Engine::Vector3;

Vector3 TrackJumpData::ForceFlipExtraLoops() const {
    if (m_CustomStuntInput) return m_ForceFlipExtraLoops;
    // NaN marks "no custom loops", since zero is a valid count; it compares unequal even to
    // itself, so callers must test with isnan.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return {nan, nan, nan};
}

void TrackJumpData::Initialize(bool forceConstantJump, bool toggleJumpExtension) {
    // Must precede the extension test: equal ends make IsConstantJump true, which blocks the
    // extension. A 2 to 4 jump extends to 6, but forced constant it stays 4.
    if (forceConstantJump) m_MinJump = m_MaxJump;
    if (m_MinJump > 0 || m_MaxJump >= 1)
        m_MaxJumpWithExtension =
            toggleJumpExtension && !IsConstantJump() ? m_MaxJump + JUMP_EXTENSION_VALUE : m_MaxJump;
    else
        m_MaxJumpWithExtension = m_MaxJump;
}

void TrackJumpData::DescribeFields(Engine::FieldTable<TrackJumpData>& f) {
    f.Field("m_MinJump", &TrackJumpData::m_MinJump);
    f.Field("m_MaxJump", &TrackJumpData::m_MaxJump);
    f.Field("m_ForceFlipOnJump", &TrackJumpData::m_ForceFlipOnJump);
    f.Field("m_CustomStuntInput", &TrackJumpData::m_CustomStuntInput);
    f.Field("m_ForceFlipExtraLoops", &TrackJumpData::m_ForceFlipExtraLoops);
    f.Field("m_ClampEndOfPath", &TrackJumpData::m_ClampEndOfPath);
    f.Field("m_StartIsJumpAnchor", &TrackJumpData::m_StartIsJumpAnchor);
    f.Field("m_EndIsJumpAnchor", &TrackJumpData::m_EndIsJumpAnchor);
    f.Field("m_MaxJumpWithExtension", &TrackJumpData::m_MaxJumpWithExtension);
}

}  // namespace Tamsel::Racing
