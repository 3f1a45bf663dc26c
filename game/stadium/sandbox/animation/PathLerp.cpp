/*
 * Computes a point on the start-to-end line, adds the curve's offset and writes the result to the
 * item. UpdatePosition gets its ratio from the base class's Step, while SetCurrentTime sets the
 * clock directly; both finish in Apply, which also derives the facing direction from a second,
 * earlier point.
 */
#include "game/stadium/sandbox/animation/PathLerp.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Quaternion.h"
#include "game/stadium/sandbox/utilities/Vector3Extensions.h"

namespace KOVA::Utilities {

using Engine::Vector3;

Vector3 PathLerp::EndPosition() const {
    const Engine::Transform* target = m_Target.get();
    return target != nullptr ? target->position() : m_EndPosition;
}

float PathLerp::CurrentRatio() const {
    // Written as a negated test so that a not-a-number duration also gives −1. The share is linear
    // and ignores the ease: 0.5 of 2 seconds is 0.25.
    if (!(m_Duration > 0.0f)) return -1.0f;
    return std::clamp(m_CurrentTime / m_Duration, 0.0f, 1.0f);
}

void PathLerp::Initialize(Vector3 startPosition, Vector3 endPosition, Engine::Transform* toMove,
                          Engine::Transform* target, bool animateForward, bool isLocal) {
    m_StartPosition = startPosition;
    m_EndPosition = endPosition;
    // Drawn once per run; a new draw at each step would make the offset jump.
    m_OffsetMultiplier = m_OffsetRandomMultiplier.GetRandomValue();
    m_AnimateForward = animateForward;
    m_IsLocal = isLocal;
    Begin(toMove, target);
    // A step of zero time places the item straight away, so the fields above must be set before
    // it.
    UpdatePosition(0.0f);
}

Vector3 PathLerp::UpdatePosition(float deltaTime) {
    float ratio = 0.0f;
    if (!Step(deltaTime, ratio)) return Vector3Extensions::NaN();
    return Apply(ratio);
}

Vector3 PathLerp::SetCurrentTime(float currentTime) {
    // Bypasses Step, so the done flag is neither read nor changed.
    m_CurrentTime = currentTime;
    return Apply(GetEasedRatio());
}

Vector3 PathLerp::Apply(float ratio) {
    const Vector3 position = GetPosition(true, ratio);
    // At ratio 0 there is no earlier point to take a direction from, so the last direction stays.
    // For a duration of 2 the look-back is about 0.017, so ratio 0.5 is compared with about 0.483;
    // a duration of 0 compares with the start.
    if (ratio > 0.0f) {
        // The direction of travel over the last thirtieth of a second of the run.
        const float lookBack = m_Duration > 0.0f ? REFERENCE_DELTA_TIME / m_Duration : ratio;
        const Vector3 previous = GetPosition(false, std::max(ratio - lookBack, 0.0f));
        m_ForwardDirection = Vector3::Normalize(position - previous);
        Engine::Transform* item = m_LerpItem.get();
        if (m_AnimateForward && item != nullptr) item->setForward(m_ForwardDirection);
    }
    return position;
}

Vector3 PathLerp::GetPosition(bool moveTransform, float ratio) const {
    const Vector3 end = EndPosition();
    // Only the line is clamped: an ease that overshoots to 1.1 holds the line at its end while the
    // curve is read at 1.1. From x = 0 to x = 10 at ratio 0.5 with an offset of 2 upwards, the
    // result is (5, 2, 0).
    const Vector3 position = m_StartPosition + std::clamp(ratio, 0.0f, 1.0f) * (end - m_StartPosition) +
                             GetOffsetDirection() * GetOffset(ratio);
    Engine::Transform* item = m_LerpItem.get();
    if (moveTransform && item != nullptr) {
        if (m_IsLocal)
            item->setLocalPosition(position);
        else
            item->setPosition(position);
    }
    return position;
}

float PathLerp::GetOffset(float ratio) const { return m_OffsetCurve.Evaluate(ratio) * m_OffsetMultiplier; }

Vector3 PathLerp::GetOffsetDirection() const {
    // The world direction is used at its own length, which therefore scales the offset; the local
    // one is normalised. The local frame looks along the straight line from start to end, not
    // along the curved path.
    if (!m_UseLocalOffset) return m_WorldOffsetDirection;
    const Vector3 forward = Vector3::Normalize(EndPosition() - m_StartPosition);
    const Engine::Quaternion frame = Engine::Quaternion::LookRotation(forward, Vector3::Normalize(m_WorldUp));
    return frame * Vector3::Normalize(m_LocalOffsetDirection);
}

void PathLerp::DescribeFields(Engine::FieldTable<PathLerp>& fields) {
    fields.Inherit<BaseLerp>();
    fields.Field("m_OffsetCurve", &PathLerp::m_OffsetCurve);
    fields.Field("m_OffsetRandomMultiplier", &PathLerp::m_OffsetRandomMultiplier);
    fields.Field("m_WorldOffsetDirection", &PathLerp::m_WorldOffsetDirection);
    fields.Field("m_UseLocalOffset", &PathLerp::m_UseLocalOffset);
    fields.Field("m_WorldUp", &PathLerp::m_WorldUp);
    fields.Field("m_LocalOffsetDirection", &PathLerp::m_LocalOffsetDirection);
}

}  // namespace KOVA::Utilities
