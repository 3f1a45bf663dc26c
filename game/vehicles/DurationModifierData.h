// The record of one timed addition of a stats modifier to a car: its time
// counter, the distance travelled since it was added, whether a held boost
// was released, and the callback that removes it when it is done.
#pragma once

#include <functional>
#include <memory>

#include "game/vehicles/StatsModifiers.h"

namespace Tamsel::Racing {

class DurationModifierData {
public:
    using OnDone = std::function<void(DurationModifierData*)>;

    DurationModifierData(std::shared_ptr<StatsModifiers> modifier, OnDone onDone, float startDistance);

    const std::shared_ptr<StatsModifiers>& Modifier() const { return m_Modifier; }
    bool HasReleased() const { return m_HasReleased; }
    /// A boost, or a modifier with a duration.
    bool IsTimedDuration() const;
    bool IsDistanceDuration() const { return m_Modifier && m_Modifier->m_Distance > 0.0f; }
    /// Whether the record counts at all (false: it ended when it was made).
    bool IsActive() const { return static_cast<bool>(m_OnDurationDone); }

    /// Runs the done callback once when the modifier neither lasts a time nor a distance.
    void EndIfUntimed();
    /// 0..1 through the effect (a held boost stays at the end of its acceleration phase).
    float Ratio() const;
    float RemainingTime() const;
    float CurrentVelocityDifference() const;
    float CurrentAccelerationDifference() const;
    float BoostMultiplier() const;
    /// A held boost goes on into its deceleration phase.
    void ReleaseHold();
    /// One frame: the time or the distance; done off the track or at ratio 1.
    void UpdateDuration(float deltaTime, float traveledDistance, bool isOnGround);
    void Clear();

    float m_TimeCounter = 0.0f;
    float m_StartDistance = 0.0f;
    float m_CurrentDistance = 0.0f;

private:
    float DifferenceMultiplier() const;

    std::shared_ptr<StatsModifiers> m_Modifier;
    bool m_HasReleased = false;
    OnDone m_OnDurationDone;
};

}  // namespace Tamsel::Racing
