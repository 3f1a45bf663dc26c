// The tuning constants of the vehicle simulation: the base values every
// car's handling starts from, before its edges vary them (VehicleStats). A
// designer edits them as a data asset; the defaults below are the game's.
#pragma once

#include <memory>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

class VehicleStatConstants : public Engine::DataAsset {
public:
    float m_MaxAcceleration = 8.0f;
    float m_TractionSlopeAccelerationMultiplier = 0.25f;
    float m_TrackSlowDownModifierAdjustPercentage = 0.0f;
    float m_AppliedAccelerationDivisionFactor = 5.0f;
    float m_MinAccelerationFrictionMultiplier = 3.0f;
    float m_EngineStopAccelerationDelay = 0.35f;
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
    float m_BoostSpeedVelocityIncreaseMultiplier = 0.5f;
    float m_BoostSpeedAccelerationIncreaseMultiplier = 0.5f;
    float m_TractionSlopeAccelerationDecreaseMultiplier = 0.5f;
    float m_DriftTimeBeforeBoostAvailble = 1.0f;
    float m_TractionCornerSlowDownDecreaseMultiplier = 0.33f;
    float m_AIMinimumSpeed = 5.0f;
    /// The race input and race parameter assets (their types come with the
    /// vehicle simulation); none by default.
    std::shared_ptr<Engine::DataAsset> m_VehicleRaceInputData;
    std::shared_ptr<Engine::DataAsset> m_VehicleRaceParameters;

    static void DescribeFields(Engine::FieldTable<VehicleStatConstants>& f) {
        using C = VehicleStatConstants;
        f.Field("m_MaxAcceleration", &C::m_MaxAcceleration);
        f.Field("m_TractionSlopeAccelerationMultiplier", &C::m_TractionSlopeAccelerationMultiplier);
        f.Field("m_TrackSlowDownModifierAdjustPercentage", &C::m_TrackSlowDownModifierAdjustPercentage);
        f.Field("m_AppliedAccelerationDivisionFactor", &C::m_AppliedAccelerationDivisionFactor);
        f.Field("m_MinAccelerationFrictionMultiplier", &C::m_MinAccelerationFrictionMultiplier);
        f.Field("m_EngineStopAccelerationDelay", &C::m_EngineStopAccelerationDelay);
        f.Field("m_MaxVelocityJumpTileLength", &C::m_MaxVelocityJumpTileLength);
        f.Field("m_AirBoostDeltaTimeMultiplier", &C::m_AirBoostDeltaTimeMultiplier);
        f.Field("m_TileBounceUpMultiplier", &C::m_TileBounceUpMultiplier);
        f.Field("m_TileBounceForwardMultiplier", &C::m_TileBounceForwardMultiplier);
        f.Field("m_TAForwardSearchRadius", &C::m_TAForwardSearchRadius);
        f.Field("m_TAPerpendicularSearchRadius", &C::m_TAPerpendicularSearchRadius);
        f.Field("m_LightweightIncreaseJumpDistance", &C::m_LightweightIncreaseJumpDistance);
        f.Field("m_LightweightIncreaseTARadius", &C::m_LightweightIncreaseTARadius);
        f.Field("m_LightweightBarrierSlowDownIncreasePercentage", &C::m_LightweightBarrierSlowDownIncreasePercentage);
        f.Field("m_SturdyDecreaseJumpDistance", &C::m_SturdyDecreaseJumpDistance);
        f.Field("m_SturdyIncreaseBounceCount", &C::m_SturdyIncreaseBounceCount);
        f.Field("m_EdgeBarrierSlowDownDecreasePercentage", &C::m_EdgeBarrierSlowDownDecreasePercentage);
        f.Field("m_TopSpeedMaxVelocityIncreaseMultiplier", &C::m_TopSpeedMaxVelocityIncreaseMultiplier);
        f.Field("m_BoostSpeedVelocityIncreaseMultiplier", &C::m_BoostSpeedVelocityIncreaseMultiplier);
        f.Field("m_BoostSpeedAccelerationIncreaseMultiplier", &C::m_BoostSpeedAccelerationIncreaseMultiplier);
        f.Field("m_TractionSlopeAccelerationDecreaseMultiplier", &C::m_TractionSlopeAccelerationDecreaseMultiplier);
        f.Field("m_DriftTimeBeforeBoostAvailble", &C::m_DriftTimeBeforeBoostAvailble);
        f.Field("m_TractionCornerSlowDownDecreaseMultiplier", &C::m_TractionCornerSlowDownDecreaseMultiplier);
        f.Field("m_AIMinimumSpeed", &C::m_AIMinimumSpeed);
        f.Field("m_VehicleRaceInputData", &C::m_VehicleRaceInputData);
        f.Field("m_VehicleRaceParameters", &C::m_VehicleRaceParameters);
    }
};

}  // namespace Tamsel::Racing
