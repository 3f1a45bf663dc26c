/*
 * Holds shared limits for level-of-detail content: checks that answer whether measured bounds and
 * vertex densities are acceptable, and the shifts that the culling and level-of-detail components
 * read on low-end devices.
 */
#include "game/stadium/sandbox/culling/TamselLODLimits.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace KOVA::Culling {

void TamselLODLimits::DescribeFields(Engine::FieldTable<TamselLODLimits>& fields) {
    fields.Field("m_CameraFOV", &TamselLODLimits::m_CameraFOV);
    fields.Field("m_MaxBoundsDimensionRatio", &TamselLODLimits::m_MaxBoundsDimensionRatio);
    fields.Field("m_MaxDevationFromTotalBounds", &TamselLODLimits::m_MaxDevationFromTotalBounds);
    fields.Field("m_MaxCullingDistance", &TamselLODLimits::m_MaxCullingDistance);
    fields.Field("m_MaxVertsPerPixel", &TamselLODLimits::m_MaxVertsPerPixel);
    fields.Field("m_VerifyVertsPerVolume", &TamselLODLimits::m_VerifyVertsPerVolume);
    fields.Field("m_MaxVertsPerVolume", &TamselLODLimits::m_MaxVertsPerVolume);
    fields.Field("m_LowEndGroupShift", &TamselLODLimits::m_LowEndGroupShift);
    fields.Field("m_LowEndDistanceBandShift", &TamselLODLimits::m_LowEndDistanceBandShift);
}

bool TamselLODLimits::VerifyBoundsSize(Engine::Vector3 size) const {
    float ratio;
    // When y is strictly the smallest side it is left out, so flat objects are judged by their
    // footprint: 10 × 0.1 × 8 gives 10 / 8 = 1.25 instead of 100. In other cases the longest side
    // is divided by the shortest, so 2 × 10 × 4 gives 5.
    if (size.y < size.x && size.y < size.z)
        ratio = std::max(size.x, size.z) / std::min(size.x, size.z);
    else
        ratio = std::max({size.x, size.y, size.z}) / std::min({size.x, size.y, size.z});
    return ratio <= m_MaxBoundsDimensionRatio;
}

bool TamselLODLimits::VerifyBoundsSize(Engine::Vector3 size, Engine::Vector3 total) const {
    const float sizes[] = {size.x, size.y, size.z};
    const float totals[] = {total.x, total.y, total.z};
    // The larger value is divided by the smaller, so being too big and too small count alike: 4
    // against 5 and 5 against 4 both give 1.25. One axis over the limit fails the whole check.
    for (int axis = 0; axis < 3; ++axis)
        if (std::max(sizes[axis], totals[axis]) / std::min(sizes[axis], totals[axis]) > m_MaxDevationFromTotalBounds)
            return false;
    return true;
}

bool TamselLODLimits::VerifyVertsPerVolume(float value, int level) const {
    // A level without an entry passes: with two limits, levels 0 and 1 are checked and level 2 is
    // accepted. This also keeps the index below in range. A value equal to its limit passes.
    if (!m_VerifyVertsPerVolume || level < 0 || static_cast<int>(m_MaxVertsPerVolume.size()) < level + 1) return true;
    return value <= m_MaxVertsPerVolume[static_cast<std::size_t>(level)];
}

}  // namespace KOVA::Culling
