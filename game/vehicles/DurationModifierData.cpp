/*
 * Follows one modifier from its start to its done callback and turns its progress into velocity,
 * acceleration and boost values. UpdateDuration advances a time or distance counter, Ratio turns
 * that into progress, and the value getters evaluate the modifier at that ratio. The stored
 * callback doubles as the active flag, so emptying it ends the record.
 */
#include "game/vehicles/DurationModifierData.h"

#include <algorithm>
#include <utility>

namespace Tamsel::Racing {

DurationModifierData::DurationModifierData(std::shared_ptr<StatsModifiers> modifier, OnDone onDone, float startDistance)
    : m_StartDistance(startDistance), m_Modifier(std::move(modifier)), m_OnDurationDone(std::move(onDone)) {}

bool DurationModifierData::IsTimedDuration() const {
    return m_Modifier && (m_Modifier->IsBoost() || m_Modifier->m_Duration > 0.0f);
}

void DurationModifierData::EndIfUntimed() {
    if (IsTimedDuration() || IsDistanceDuration()) return;
    OnDone done = std::exchange(m_OnDurationDone, nullptr);
    if (done) done(this);
}

float DurationModifierData::Ratio() const {
    if (!m_Modifier) return 0.0f;
    if (IsTimedDuration()) {
        const float duration = m_Modifier->Duration();
        float t = duration > 0.0f ? m_TimeCounter / duration : 1.0f;
        // A held boost is capped at the end of acceleration: with 1 s of acceleration in a 4 s
        // boost, the ratio stops at 0.25 and the record cannot finish by time. BoostDuration()
        // must run before the acceleration field is read, because an override may refill that
        // field.
        if (m_Modifier->HoldBoost() && !m_HasReleased) {
            const float boost = m_Modifier->BoostDuration();
            t = std::clamp(t, 0.0f, boost > 0.0f ? m_Modifier->m_BoostAccelerationDuration / boost : 0.0f);
        }
        return t;
    }
    if (IsDistanceDuration()) return m_CurrentDistance / m_Modifier->m_Distance;
    return 0.0f;
}

float DurationModifierData::RemainingTime() const {
    return IsTimedDuration() ? (1.0f - Ratio()) * m_Modifier->Duration() : 0.0f;
}

// Reads m_Modifier unchecked, so callers test it first.
float DurationModifierData::DifferenceMultiplier() const {
    return m_Modifier->m_DifferenceApplyMultiplierCurve.Evaluate(Ratio());
}

float DurationModifierData::CurrentVelocityDifference() const {
    if (!m_Modifier || m_Modifier->IsBoost()) return 0.0f;
    return DifferenceMultiplier() * m_Modifier->m_VelocityDifference;
}

float DurationModifierData::CurrentAccelerationDifference() const {
    if (!m_Modifier || m_Modifier->IsBoost()) return 0.0f;
    return DifferenceMultiplier() * m_Modifier->m_AccelerationDifference;
}

float DurationModifierData::BoostMultiplier() const {
    if (!m_Modifier || !m_Modifier->IsBoost()) return 1.0f;
    return m_Modifier->GetMaxVelocityMultiplier(Ratio());
}

void DurationModifierData::ReleaseHold() {
    if (!m_Modifier || !m_Modifier->HoldBoost()) return;
    m_HasReleased = true;
    // Drops the time counted while holding, so deceleration is not skipped.
    m_TimeCounter = m_Modifier->m_BoostAccelerationDuration;
}

void DurationModifierData::UpdateDuration(float deltaTime, float traveledDistance, bool isOnGround) {
    if (!m_OnDurationDone) return;
    bool onGround = isOnGround;
    if (IsTimedDuration()) {
        m_TimeCounter += deltaTime;
        // Timed effects ignore leaving the ground; distance effects end there.
        onGround = true;
    } else if (IsDistanceDuration()) {
        // Started at 120 and now at 150, a distance of 60 gives ratio 0.5.
        m_CurrentDistance = traveledDistance - m_StartDistance;
    }
    if (!onGround || Ratio() >= 1.0f) {
        // Emptying the member first keeps the callback from running twice, even if it re-enters
        // this record.
        OnDone done = std::exchange(m_OnDurationDone, nullptr);
        done(this);
    }
}

void DurationModifierData::Clear() {
    m_OnDurationDone = nullptr;
    m_Modifier.reset();
}

}  // namespace Tamsel::Racing
