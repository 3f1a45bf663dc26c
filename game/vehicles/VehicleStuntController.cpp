/*
 * Spreads a turn over time by adding eased steps to the current angles and writing them to the
 * anchors. Starting a stunt first resets the shared counters, then stores the total turn, the
 * target and the duration. Each update takes its step from the total, shrinks the remainder by it,
 * and at the end of the time snaps to the target and raises the done event. Progress therefore
 * depends on UpdateStunt being called.
 */
#include "game/vehicles/VehicleStuntController.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Tamsel::Racing {

using Engine::Mathf;
using Engine::Vector3;

Engine::Transform* VehicleStuntController::AnimationXTransform() const {
    return m_VehicleVisualElementsAccessor ? m_VehicleVisualElementsAccessor->AnimationXTransform() : nullptr;
}
Engine::Transform* VehicleStuntController::AnimationYTransform() const {
    return m_VehicleVisualElementsAccessor ? m_VehicleVisualElementsAccessor->AnimationYTransform() : nullptr;
}
Engine::Transform* VehicleStuntController::AnimationZTransform() const {
    return m_VehicleVisualElementsAccessor ? m_VehicleVisualElementsAccessor->AnimationZTransform() : nullptr;
}

void VehicleStuntController::DoStunt(Vector3 eulerAngleDegrees, float duration, Engine::Tweening::Ease easeType) {
    // Must come first: it clears the fields filled below and caps the current angles the target is
    // built on. From 370 degrees a turn of 720 starts at 10 and targets 730.
    ResetCurrentVariables(true);
    m_CurrentEaseType = easeType;
    m_TimeCounter = duration;
    m_AnimationDuration = duration;
    m_LocalEulerAngleDegreesToDo = eulerAngleDegrees;
    m_InitialLocalEulerAngleDegreesToDo = eulerAngleDegrees;
    m_TargetLocalEulerAngles = m_CurrentLocalEulerAngles + eulerAngleDegrees;
    m_InStunt = true;
}

void VehicleStuntController::AnimateToEulerAngle(Vector3 finalEulerAngles, float duration, Vector3 additionalAngles,
                                                 Engine::Tweening::Ease easeType, bool capAngles) {
    ResetCurrentVariables(capAngles);
    m_CurrentEaseType = easeType;
    if (capAngles) finalEulerAngles = CapEulerAngleVector(finalEulerAngles);
    m_TargetLocalEulerAngles = finalEulerAngles;
    m_LocalEulerAngleDegreesToDo = finalEulerAngles - m_CurrentLocalEulerAngles;
    // Only whole turns count: 1.9 gives 360 degrees, and NaN gives none.
    const auto extra = [](float turns) { return std::isnan(turns) ? 0.0f : std::trunc(turns) * FULL_CIRCLE_DEGREES; };
    // The extra circles lengthen the way but not the target. From 350 to 10 the plain difference
    // is -340; one extra turn makes it 20, so the body runs on to 370 and then snaps to 10, the
    // same orientation.
    m_LocalEulerAngleDegreesToDo +=
        Vector3(extra(additionalAngles.x), extra(additionalAngles.y), extra(additionalAngles.z));
    m_InitialLocalEulerAngleDegreesToDo = m_LocalEulerAngleDegreesToDo;
    m_TimeCounter = duration;
    m_AnimationDuration = duration;
    m_InStunt = true;
}

void VehicleStuntController::UpdateStunt(float deltaTime) {
    if (m_TimeCounter > 0.0f) m_TimeCounter -= deltaTime;
    const float previousRatio = m_CurrentTimeRatio;
    // A stunt without time is finished at once (the ease of no duration is its end).
    m_CurrentTimeRatio = m_AnimationDuration > 0.0f ? Engine::Tweening::Easing::Evaluate(
                                                          m_CurrentEaseType, m_AnimationDuration - m_TimeCounter,
                                                          m_AnimationDuration, 0.0f, 0.0f)
                                                    : 1.0f;
    const auto isZero = [](Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; };
    if (m_TimeCounter >= 0.0f && !isZero(m_LocalEulerAngleDegreesToDo)) {
        // The step is the difference between two eased shares of the total, so the steps add up
        // whatever the frame times. For a linear 360 degrees over 1 second, a first update of 0.25
        // seconds turns 90 and leaves 270.
        const Vector3 step = m_InitialLocalEulerAngleDegreesToDo * m_CurrentTimeRatio -
                             m_InitialLocalEulerAngleDegreesToDo * previousRatio;
        m_LocalEulerAngleDegreesToDo = Vector3(SubstractValueWithSign(m_LocalEulerAngleDegreesToDo.x, step.x),
                                               SubstractValueWithSign(m_LocalEulerAngleDegreesToDo.y, step.y),
                                               SubstractValueWithSign(m_LocalEulerAngleDegreesToDo.z, step.z));
        m_CurrentLocalEulerAngles += step;
        ApplyCurrentLocalEulerAngles();
    }
    const bool toDoLeft = m_LocalEulerAngleDegreesToDo.sqrMagnitude() > Mathf::Epsilon;
    // An update that overshoots the time skips the step above and lands here with a remainder,
    // while one that ends exactly on it arrives with zero and the stunt flag still set. Both snap
    // to the target. The remainder and flag are cleared before the event, so it isn't raised again
    // on the next update.
    if (m_TimeCounter <= 0.0f && (toDoLeft || (isZero(m_LocalEulerAngleDegreesToDo) && m_InStunt))) {
        m_CurrentLocalEulerAngles = m_TargetLocalEulerAngles;
        ApplyCurrentLocalEulerAngles();
        m_LocalEulerAngleDegreesToDo = Vector3();
        m_InStunt = false;
        m_OnStuntDone.Invoke();
    }
    // Worked out afresh after the event, so a stunt with a duration that a handler has just
    // started stays marked as running.
    m_InStunt = m_TimeCounter > Mathf::Epsilon || m_LocalEulerAngleDegreesToDo.sqrMagnitude() > Mathf::Epsilon;
}

// Leaves the stunt flag alone: with no time and no remainder left, a set flag is what makes the
// next update report the end. A stunt replaced by a new one gets no report of its own.
void VehicleStuntController::ResetCurrentVariables(bool capAngles) {
    if (capAngles) m_CurrentLocalEulerAngles = CapEulerAngleVector(m_CurrentLocalEulerAngles);
    m_TargetLocalEulerAngles = m_CurrentLocalEulerAngles;
    m_AnimationDuration = 0.0f;
    m_CurrentTimeRatio = 0.0f;
    m_LocalEulerAngleDegreesToDo = Vector3();
    m_InitialLocalEulerAngleDegreesToDo = Vector3();
    m_TimeCounter = 0.0f;
    ApplyCurrentLocalEulerAngles();
}

void VehicleStuntController::ResetToInitialState() {
    // Zeroed before the reset, which copies the current angles to the target and writes them to
    // the anchors.
    m_CurrentLocalEulerAngles = Vector3();
    ResetCurrentVariables(true);
}

Vector3 VehicleStuntController::CapEulerAngleVector(Vector3 inputVector) {
    // The floating remainder, so that huge angles finish too (adding whole circles to them
    // changes nothing in floats).
    const auto cap = [](float angle) {
        if (!std::isfinite(angle)) return 0.0f;
        float capped = std::fmod(angle, FULL_CIRCLE_DEGREES);
        if (capped < 0.0f) capped += FULL_CIRCLE_DEGREES;
        // Adding the circle turns -90 into 270, but a tiny negative remainder can round up to
        // exactly 360, which has to become 0 to stay in range.
        return capped >= FULL_CIRCLE_DEGREES ? 0.0f : capped;
    };
    return Vector3(cap(inputVector.x), cap(inputVector.y), cap(inputVector.z));
}

float VehicleStuntController::SubstractValueWithSign(float originalValue, float valueToSubstract) {
    const float difference = originalValue - valueToSubstract;
    // Stops a remainder from crossing zero: 10 less 15 gives 0 instead of -5, while -10 less -4
    // stays at -6.
    return difference != 0.0f && Mathf::Sign(difference) == Mathf::Sign(originalValue) ? difference : 0.0f;
}

bool VehicleStuntController::IsVehicleUpright() const {
    for (Engine::Transform* anchor : {AnimationXTransform(), AnimationYTransform(), AnimationZTransform()}) {
        // Reads the anchors themselves, not the stored angles. The squared limit allows about 0.01
        // degrees in total per anchor, and a missing anchor counts as upright.
        if (anchor != nullptr && anchor->localEulerAngles().sqrMagnitude() > 0.0001f) return false;
    }
    return true;
}

void VehicleStuntController::ApplyCurrentLocalEulerAngles() {
    if (auto* x = AnimationXTransform()) x->setLocalEulerAngles(Vector3(m_CurrentLocalEulerAngles.x, 0, 0));
    if (auto* y = AnimationYTransform()) y->setLocalEulerAngles(Vector3(0, m_CurrentLocalEulerAngles.y, 0));
    if (auto* z = AnimationZTransform()) z->setLocalEulerAngles(Vector3(0, 0, m_CurrentLocalEulerAngles.z));
}

}  // namespace Tamsel::Racing
