/*
 * Computes a scale between two ends and writes it to an item's local scale. Initialize stores the
 * ends and applies the first value through a zero-length update; each later UpdateScale has Step
 * turn the elapsed time into a ratio, which GetScale evaluates and writes.
 */
#include "game/stadium/sandbox/animation/ScaleLerp.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/utilities/Vector3Extensions.h"

namespace KOVA::Utilities {

using Engine::Vector3;

Vector3 ScaleLerp::EndScale() const {
    const Engine::Transform* target = m_Target.get();
    return target != nullptr ? target->localScale() : m_EndScale;
}

void ScaleLerp::Initialize(Vector3 startScale, Vector3 endScale, Engine::Transform* toScale,
                           Engine::Transform* target) {
    m_StartScale = startScale;
    m_EndScale = endScale;
    Begin(toScale, target);
    UpdateScale(0.0f);
}

Vector3 ScaleLerp::UpdateScale(float deltaTime) {
    float ratio = 0.0f;
    if (!Step(deltaTime, ratio)) return Vector3Extensions::NaN();
    return GetScale(ratio);
}

Vector3 ScaleLerp::GetScale(float ratio) const {
    // EndScale is read afresh on each call, so a target that changes size shifts the line mid-run.
    // Only the line is clamped: from 1 to 3 at ratio 1.5 it gives 3, while the curves are
    // evaluated at 1.5.
    const Vector3 scale = m_StartScale + std::clamp(ratio, 0.0f, 1.0f) * (EndScale() - m_StartScale) + GetOffset(ratio);
    if (Engine::Transform* item = m_LerpItem.get()) item->setLocalScale(scale);
    return scale;
}

Vector3 ScaleLerp::GetOffset(float ratio) const {
    return {m_XCurve.Evaluate(ratio), m_YCurve.Evaluate(ratio), m_ZCurve.Evaluate(ratio)};
}

void ScaleLerp::DescribeFields(Engine::FieldTable<ScaleLerp>& fields) {
    fields.Inherit<BaseLerp>();
    fields.Field("m_XCurve", &ScaleLerp::m_XCurve);
    fields.Field("m_YCurve", &ScaleLerp::m_YCurve);
    fields.Field("m_ZCurve", &ScaleLerp::m_ZCurve);
}

}  // namespace KOVA::Utilities
