/*
 * Finds the time span of a curve set, by which callers scale a 0..1 level, and describes the
 * fields of both types.
 */
#include "game/racing/mode/ai/AIValueCurves.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Rallux::GameScene::AI {

void AIValueCurve::DescribeFields(Engine::FieldTable<AIValueCurve>& f) {
    f.Field("m_Value", &AIValueCurve::m_Value);
    f.Field("m_Curve", &AIValueCurve::m_Curve);
}

// Takes the last key as the latest, so keys must be in time order. Curves ending at 1 and 2.5 give
// 2.5.
float AIValueCurves::Length() const {
    float length = 0.0f;
    for (const AIValueCurve& curve : m_Curves)
        if (!curve.m_Curve.keys().empty()) length = std::max(length, curve.m_Curve.keys().back().time);
    return length;
}

void AIValueCurves::DescribeFields(Engine::FieldTable<AIValueCurves>& f) {
    f.Field("m_Curves", &AIValueCurves::m_Curves);
}

}  // namespace Tamsel::Rallux::GameScene::AI
