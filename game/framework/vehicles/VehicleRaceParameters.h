// A car's race parameters (a data asset): its base maximum velocity, its
// acceleration and deceleration shares, how it turns and drifts, and the
// steering assist at high speed. Each car's stats handler works on its own
// copy, which the race debug panel and the car edit while it races.
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class VehicleRaceParameters : public Engine::DataAsset {
public:
    float m_TestVariable = 0.0f;                              // read by nothing
    float m_BaseMaxVelocity = 7.0f;                           // world units per second
    float m_MaxAccelerationMultiplier = 1.296f;               // of the constants' maximum acceleration
    float m_DecelerationMultiplier = 1.0f;                    // of the constants' maximum acceleration
    float m_MaxRotationSpeed = 85.0f;                         // degrees per second
    float m_RotationAccelerationMultiplier = 1.0f;            // of the input data's turn acceleration
    float m_MinRotationAccelerationMultiplier = 0.5f;         // floor of the alignment rule
    float m_TrackForwardLookAtDistance = 2.0f;                // ahead of the car, for the alignment
    float m_StraightTracksMaxForwardAngleDifference = 20.0f;  // degrees
    float m_CurveTracksMaxForwardAngleDifference = 30.0f;     // degrees
    float m_RotationSpeedMultiplierMinimum = 0.15f;           // shown by the race debug panel only
    float m_DriftStartAngle = 20.0f;                          // turn rate above which a drift may start
    float m_DriftStartDelayTime = 1.0f;                       // seconds of full steering before it does
    float m_BoostRotationAssistMaxSmoothTime = 0.0f;          // assist smooth time at the top multiplier
    float m_BoostRotationAssistMinSmoothTime = 0.25f;         // at the bottom multiplier
    float m_BoostAssistMinVelocityMultiplier = 1.2f;          // the assist starts at this multiplier
    float m_BoostAssistMaxVelocityMultiplier = 2.1f;          // and uses its top smooth time from this one

    static void DescribeFields(Engine::FieldTable<VehicleRaceParameters>& f);
};

}  // namespace Tamsel::Racing
