// Keyframed curves that set named tuning values: each curve names the value
// it drives (a field name such as "m_SteeringAccuracy"). The set is sampled
// at one time, in the curves' own time (0 to the last key of the longest
// curve); a value that no curve names keeps what it had.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"

namespace Tamsel::Rallux::GameScene::AI {

/// One value and the curve that drives it.
struct AIValueCurve {
    std::string m_Value;             // the name of the value it sets
    Engine::AnimationCurve m_Curve;  // its value over the set's time

    static void DescribeFields(Engine::FieldTable<AIValueCurve>& f);
};

struct AIValueCurves {
    std::vector<AIValueCurve> m_Curves;

    /// The time of the last key of the longest curve (0 without keys).
    float Length() const;
    /// Calls `set(name, value)` for every curve at `time`.
    template <typename Set>
    void Sample(float time, Set&& set) const {
        for (const AIValueCurve& curve : m_Curves) set(curve.m_Value, curve.m_Curve.Evaluate(time));
    }

    static void DescribeFields(Engine::FieldTable<AIValueCurves>& f);
};

/// Sets one of the ten group-speed values that the difficulty and the group controller both hold
/// (the same names on both); false for another name.
template <typename T>
bool AssignGroupSpeedValue(T& target, std::string_view name, float value) {
    static constexpr std::pair<std::string_view, float T::*> kValues[] = {
        {"m_GroupDistanceMin", &T::m_GroupDistanceMin},
        {"m_GroupDistanceMax", &T::m_GroupDistanceMax},
        {"m_RubberBandPeriod", &T::m_RubberBandPeriod},
        {"m_RubberBandDistance", &T::m_RubberBandDistance},
        {"m_VelocityCorrectionMin", &T::m_VelocityCorrectionMin},
        {"m_VelocityCorrectionMax", &T::m_VelocityCorrectionMax},
        {"m_PositionVarianceMin", &T::m_PositionVarianceMin},
        {"m_PositionVarianceMax", &T::m_PositionVarianceMax},
        {"m_EvaluationTimeMin", &T::m_EvaluationTimeMin},
        {"m_EvaluationTimeMax", &T::m_EvaluationTimeMax},
    };
    for (const auto& [key, field] : kValues)
        if (key == name) {
            target.*field = value;
            return true;
        }
    return false;
}

}  // namespace Tamsel::Rallux::GameScene::AI
