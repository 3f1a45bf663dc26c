// The limits that the authoring tools check level-of-detail groups and
// culling groups against, and the shifts that low-end devices apply to
// level-of-detail heights and distance bands. No run-time code calls the
// checks.
#pragma once

#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace KOVA::Culling {

class TamselLODLimits : public Engine::DataAsset {
public:
    float m_CameraFOV = 40.0f;
    float m_MaxBoundsDimensionRatio = 2.0f;
    float m_MaxDevationFromTotalBounds = 1.5f;
    float m_MaxCullingDistance = 200.0f;
    float m_MaxVertsPerPixel = 0.01f;
    bool m_VerifyVertsPerVolume = false;
    std::vector<float> m_MaxVertsPerVolume;  // one maximum per level
    float m_LowEndGroupShift = 0.5f;
    float m_LowEndDistanceBandShift = 0.6f;

    float CameraFOV() const { return m_CameraFOV; }
    float LowEndGroupShift() const { return m_LowEndGroupShift; }
    float LowEndDistanceBandShift() const { return m_LowEndDistanceBandShift; }

    /// The longest side over the shortest (over the horizontal ones when y
    /// is strictly the smallest) is at most the maximum ratio.
    bool VerifyBoundsSize(Engine::Vector3 boundsSize) const;
    /// Per axis, the larger of the two over the smaller is at most the maximum deviation.
    bool VerifyBoundsSize(Engine::Vector3 boundsSize, Engine::Vector3 totalBoundsSize) const;
    bool VerifyCullingDistance(float distance) const { return distance <= m_MaxCullingDistance; }
    bool VerifyVertsPerPixel(float value) const { return value <= m_MaxVertsPerPixel; }
    /// Passes when the check is off or the level has no maximum.
    bool VerifyVertsPerVolume(float value, int level) const;

    static void DescribeFields(Engine::FieldTable<TamselLODLimits>& fields);
};

}  // namespace KOVA::Culling
