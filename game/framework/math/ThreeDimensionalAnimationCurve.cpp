/*
 * Keeps three curves in step: each point adds one key per axis at the same time, so one index
 * refers to the same point on all of them and the x curve's length stands for all three. The
 * curves are created and dropped together, which is why testing the x pointer alone is enough.
 */
#include "game/framework/math/ThreeDimensionalAnimationCurve.h"

#include <algorithm>

namespace Tamsel::Racing {

ThreeDimensionalAnimationCurve::ThreeDimensionalAnimationCurve()
    : m_XCurve(std::make_unique<Engine::AnimationCurve>()),
      m_YCurve(std::make_unique<Engine::AnimationCurve>()),
      m_ZCurve(std::make_unique<Engine::AnimationCurve>()) {}

int ThreeDimensionalAnimationCurve::KeyFrameCount() const { return m_XCurve ? m_XCurve->length() : 0; }

void ThreeDimensionalAnimationCurve::AddPoint(float time, float x, float y, float z) {
    // After CleanUp a point is dropped whole, and the time range does not widen either.
    if (!m_XCurve) return;
    m_XCurve->AddKey(time, x);
    m_YCurve->AddKey(time, y);
    m_ZCurve->AddKey(time, z);
    UpdateStartEndTime(time);
}

void ThreeDimensionalAnimationCurve::UpdateStartEndTime(float time) {
    m_StartTime = std::min(m_StartTime, time);
    m_EndTime = std::max(m_EndTime, time);
}

Engine::Vector3 ThreeDimensionalAnimationCurve::Evaluate(float time) const {
    if (!m_XCurve) return Engine::Vector3::zero;
    return {m_XCurve->Evaluate(time), m_YCurve->Evaluate(time), m_ZCurve->Evaluate(time)};
}

Engine::Vector3 ThreeDimensionalAnimationCurve::GetKeyFrameValue(int index) const {
    // The bounds check also covers the dropped curves, since the count is then 0 and no index
    // passes.
    if (index < 0 || index >= KeyFrameCount()) return Engine::Vector3::negativeInfinity;
    return {(*m_XCurve)[index].value, (*m_YCurve)[index].value, (*m_ZCurve)[index].value};
}

// Curves dropped by CleanUp are not made again here; only the time range is emptied in that case.
void ThreeDimensionalAnimationCurve::Reset() {
    if (m_XCurve) {
        m_XCurve->ClearKeys();
        m_YCurve->ClearKeys();
        m_ZCurve->ClearKeys();
    }
    // The inverted range lets the first time win both comparisons: a point at 2 gives 2..2, and
    // another at 5 gives 2..5.
    m_StartTime = std::numeric_limits<float>::max();
    m_EndTime = -std::numeric_limits<float>::max();
}

void ThreeDimensionalAnimationCurve::CleanUp() {
    m_XCurve.reset();
    m_YCurve.reset();
    m_ZCurve.reset();
}

}  // namespace Tamsel::Racing
