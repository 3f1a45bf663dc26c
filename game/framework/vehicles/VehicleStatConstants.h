// The tuning constants of the vehicle simulation: the base values every
// car's handling starts from, before its edges vary them (VehicleStats). A
// designer edits them as a data asset; the defaults below are the game's.
#pragma once

#include <memory>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/vehicles/VehicleRaceInputData.h"
#include "game/framework/vehicles/VehicleRaceParameters.h"

namespace Tamsel::Racing {

class VehicleStatConstants : public Engine::DataAsset {
public:
    float m_MaxAcceleration = 8.0f;
    float m_TractionSlopeAccelerationMultiplier = 0.25f;
    float m_TrackSlowDownModifierAdjustPercentage = 0.0f;
    float m_AppliedAccelerationDivisionFactor = 5.0f;
    float m_MinAccelerationFrictionMultiplier = 3.0f;
    float m_EngineStopAccelerationDelay = 0.35f;
    float m_MaxVelocityLimitByInputIntervalMultiplier = 0.35f;  // read by nothing
    float m_MaxVelocityJumpTileLength = 2.0f;
    float m_AirBoostDeltaTimeMultiplier = 1.5f;
    float m_TileBounceUpMultiplier = 1.0f;
    float m_TileBounceForwardMultiplier = 1.0f;
    float m_TAForwardSearchRadius = 10.0f;
    float m_TAPerpendicularSearchRadius = 0.0f;
    float m_LightweightIncreaseJumpDistance = 1.0f;
    float m_LightweightIncreaseTARadius = 1.0f;
    float m_LightweightBarrierSlowDownIncreasePercentage = 0.1f;
    float m_SturdyDecreaseJumpDistance = 0.5f;
    int m_SturdyIncreaseBounceCount = 1;
    float m_EdgeBarrierSlowDownDecreasePercentage = 0.1f;
    float m_TopSpeedMaxVelocityIncreaseMultiplier = 0.15f;
    float m_TopSpeedMaxVelocityLimitIncreaseMultiplier = 0.75f;        // read by nothing
    float m_TopSpeedAppliedAccelerationDivisionMultiplier = 1.5f;      // read by nothing
    float m_AccelerationAppliedAccelerationDivisionMultiplier = 0.5f;  // read by nothing
    float m_BoostSpeedVelocityIncreaseMultiplier = 0.5f;
    float m_BoostSpeedAccelerationIncreaseMultiplier = 0.5f;
    float m_TractionSlopeAccelerationDecreaseMultiplier = 0.5f;
    float m_DriftTimeBeforeBoostAvailble = 1.0f;
    float m_TractionCornerSlowDownDecreaseMultiplier = 0.33f;
    float m_AIMinimumSpeed = 5.0f;
    /// The race input and race parameter assets; none by default.
    std::shared_ptr<VehicleRaceInputData> m_VehicleRaceInputData;
    std::shared_ptr<VehicleRaceParameters> m_VehicleRaceParameters;

    static void DescribeFields(Engine::FieldTable<VehicleStatConstants>& f);
};

}  // namespace Tamsel::Racing
