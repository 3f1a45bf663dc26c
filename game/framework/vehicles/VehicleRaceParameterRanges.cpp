/*
 * Looks up the numeric range of a vehicle tuning parameter by its field name, in a fixed table
 * scanned from the top. An unlisted name gives an empty optional, so callers must check the result
 * before using it.
 */
#include "game/framework/vehicles/VehicleRaceParameterRanges.h"

namespace Tamsel::Racing {

std::optional<VehicleRaceParameterRange> VehicleRaceParameterRange::Of(std::string_view fieldName) {
    struct Entry {
        std::string_view name;
        VehicleRaceParameterRange range;
    };
    // Built at compile time and shared by all calls; a caller receives a copy of the range.
    static constexpr Entry kRanges[] = {
        {"m_BaseMaxVelocity", {5.5f, 10.0f}},
        {"m_MaxAccelerationMultiplier", {0.1f, 10.0f}},
        {"m_DecelerationMultiplier", {0.1f, 10.0f}},
        {"m_MaxRotationSpeed", {50.0f, 200.0f}},
        {"m_RotationAccelerationMultiplier", {0.1f, 3.5f}},
        {"m_MinRotationAccelerationMultiplier", {0.05f, 1.0f}},
        {"m_TrackForwardLookAtDistance", {0.0f, 10.0f}},
        {"m_StraightTracksMaxForwardAngleDifference", {10.0f, 90.0f}},
        {"m_CurveTracksMaxForwardAngleDifference", {10.0f, 90.0f}},
        {"m_RotationSpeedMultiplierMinimum", {0.0f, 1.0f}},
        {"m_DriftStartAngle", {0.0f, 180.0f}},
        {"m_DriftStartDelayTime", {0.0f, 5.0f}},
        {"m_BoostRotationAssistMaxSmoothTime", {0.0f, 2.0f}},
        {"m_BoostRotationAssistMinSmoothTime", {0.1f, 3.0f}},
        {"m_BoostAssistMinVelocityMultiplier", {0.9f, 5.0f}},
        {"m_BoostAssistMaxVelocityMultiplier", {1.0f, 5.0f}},
    };
    for (const Entry& entry : kRanges)
        if (entry.name == fieldName) return entry.range;
    return std::nullopt;
}

}  // namespace Tamsel::Racing
