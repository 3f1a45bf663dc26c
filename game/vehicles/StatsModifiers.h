// One stat modification of a car (a data asset): a slow-down on a guardrail
// or an oil slick, a speed boost with its acceleration, top-speed and
// deceleration phases, a shield, an autopilot speed. The differences add to
// the car's maximum velocity and acceleration (scaled over the effect's life
// by a curve), the velocities floor or push the track-based speed, and a
// modifier that handles its own duration ends by itself after its time or
// its distance. Assets are shared by every car that uses them.
#pragma once

#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"
#include "game/framework/vehicles/VehicleEdgeType.h"

namespace Tamsel::Racing {

class StatsModifiers : public Engine::DataAsset {
public:
    using eVehicleEdgeType = Vehicles::eVehicleEdgeType;

    float m_AccelerationDifference = 0.0f;                    // added to the maximum acceleration
    float m_VelocityDifference = 0.0f;                        // added to the maximum velocity (negative slows)
    float m_TrackFrictionOverride = -1.0f;                    // track friction while active; negative: none
    bool m_ClearOnVehicleCrash = false;                       // removed when the car crashes
    std::vector<eVehicleEdgeType> m_AffectedEdges;            // car edges that scale the differences
    bool m_Invulnerable = false;                              // makes the car invulnerable
    float m_AppliedVelocity = 0.0f;                           // velocity added per second on the track
    float m_AbsoluteVelocity = -1.0f;                         // velocity floor on the track
    bool m_AutoHandleDuration = false;                        // ends by itself after m_Duration or m_Distance
    float m_Duration = 0.0f;                                  // seconds
    Engine::AnimationCurve m_DifferenceApplyMultiplierCurve;  // scales the differences, keyed on 0..1
    float m_Distance = 0.0f;                                  // world units of travel
    float m_MaxVelocityMultiplier = 1.0f;                     // the boost's target multiplier of the maximum velocity
    float m_BoostAccelerationDuration = 0.0f;                 // seconds
    Engine::AnimationCurve m_BoostAccelerationCurve;
    float m_BoostTopSpeedDuration = 0.0f;  // seconds; negative makes a held boost
    Engine::AnimationCurve m_BoostTopSpeedCurve;
    float m_BoostDecelerationDuration = 0.0f;  // seconds
    Engine::AnimationCurve m_BoostDecelerationCurve;
    float m_MaxVelocityMultiplierRatio = 1.0f;  // share of the multiplier applied; negative: all of it

    /// Acceleration + top speed (at least 0) + deceleration.
    virtual float BoostDuration();
    /// Keeps the other phases and gives the acceleration phase what is left.
    virtual void SetBoostDuration(float value);
    bool IsBoost() { return BoostDuration() > 0.0f; }
    /// A boost held at the end of its acceleration phase until released.
    bool HoldBoost() { return m_BoostTopSpeedDuration < 0.0f && IsBoost(); }
    /// The boost's duration when it is one, else m_Duration.
    float Duration();
    /// Timed: it gets a duration record on the car.
    bool AutoHandleDuration() { return m_AutoHandleDuration || IsBoost(); }
    bool AffectsEdge(eVehicleEdgeType edge) const;
    /// The boost's multiplier at a ratio of its duration, through its three phases (1 when no boost).
    float GetMaxVelocityMultiplier(float ratio);

    static void DescribeFields(Engine::FieldTable<StatsModifiers>& f);
};

}  // namespace Tamsel::Racing
