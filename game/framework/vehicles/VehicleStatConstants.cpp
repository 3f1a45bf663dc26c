/*
 * Fills a field table with the simulation's tuning constants, pairing each name string with its
 * member. VehicleStats reads many of these members: some it returns unchanged, others it combines
 * with a per-edge amount multiplied by the number of matching edges on the car.
 */
#include "game/framework/vehicles/VehicleStatConstants.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

// Base values and their per-edge amounts are separate entries, so a change to one shifts the
// result for cars with that edge even when the other stays the same.
void VehicleStatConstants::DescribeFields(Engine::FieldTable<VehicleStatConstants>& f) {
    using C = VehicleStatConstants;
    f.Field("m_MaxAcceleration", &C::m_MaxAcceleration);
    f.Field("m_TractionSlopeAccelerationMultiplier", &C::m_TractionSlopeAccelerationMultiplier);
    // The base of a sum to which LIGHTWEIGHT edges add and from which STURDY edges subtract; at
    // its default of 0 the edges alone decide the result.
    f.Field("m_TrackSlowDownModifierAdjustPercentage", &C::m_TrackSlowDownModifierAdjustPercentage);
    f.Field("m_AppliedAccelerationDivisionFactor", &C::m_AppliedAccelerationDivisionFactor);
    f.Field("m_MinAccelerationFrictionMultiplier", &C::m_MinAccelerationFrictionMultiplier);
    f.Field("m_EngineStopAccelerationDelay", &C::m_EngineStopAccelerationDelay);
    f.Field("m_MaxVelocityLimitByInputIntervalMultiplier", &C::m_MaxVelocityLimitByInputIntervalMultiplier);
    f.Field("m_MaxVelocityJumpTileLength", &C::m_MaxVelocityJumpTileLength);
    f.Field("m_AirBoostDeltaTimeMultiplier", &C::m_AirBoostDeltaTimeMultiplier);
    f.Field("m_TileBounceUpMultiplier", &C::m_TileBounceUpMultiplier);
    f.Field("m_TileBounceForwardMultiplier", &C::m_TileBounceForwardMultiplier);
    f.Field("m_TAForwardSearchRadius", &C::m_TAForwardSearchRadius);
    f.Field("m_TAPerpendicularSearchRadius", &C::m_TAPerpendicularSearchRadius);
    f.Field("m_LightweightIncreaseJumpDistance", &C::m_LightweightIncreaseJumpDistance);
    // Added to the forward search radius only, once per LIGHTWEIGHT edge: 10 becomes 12 with two
    // edges. The perpendicular radius is not affected.
    f.Field("m_LightweightIncreaseTARadius", &C::m_LightweightIncreaseTARadius);
    f.Field("m_LightweightBarrierSlowDownIncreasePercentage", &C::m_LightweightBarrierSlowDownIncreasePercentage);
    f.Field("m_SturdyDecreaseJumpDistance", &C::m_SturdyDecreaseJumpDistance);
    // An int, unlike the other numbers here, since it is added to a whole bounce count.
    f.Field("m_SturdyIncreaseBounceCount", &C::m_SturdyIncreaseBounceCount);
    f.Field("m_EdgeBarrierSlowDownDecreasePercentage", &C::m_EdgeBarrierSlowDownDecreasePercentage);
    f.Field("m_TopSpeedMaxVelocityIncreaseMultiplier", &C::m_TopSpeedMaxVelocityIncreaseMultiplier);
    f.Field("m_TopSpeedMaxVelocityLimitIncreaseMultiplier", &C::m_TopSpeedMaxVelocityLimitIncreaseMultiplier);
    f.Field("m_TopSpeedAppliedAccelerationDivisionMultiplier", &C::m_TopSpeedAppliedAccelerationDivisionMultiplier);
    f.Field("m_AccelerationAppliedAccelerationDivisionMultiplier",
            &C::m_AccelerationAppliedAccelerationDivisionMultiplier);
    f.Field("m_BoostSpeedVelocityIncreaseMultiplier", &C::m_BoostSpeedVelocityIncreaseMultiplier);
    f.Field("m_BoostSpeedAccelerationIncreaseMultiplier", &C::m_BoostSpeedAccelerationIncreaseMultiplier);
    // A share of the base slope multiplier, not an absolute amount: at 0.5, one TRACTION edge
    // takes half of 0.25 away and leaves 0.125.
    f.Field("m_TractionSlopeAccelerationDecreaseMultiplier", &C::m_TractionSlopeAccelerationDecreaseMultiplier);
    f.Field("m_DriftTimeBeforeBoostAvailble", &C::m_DriftTimeBeforeBoostAvailble);
    f.Field("m_TractionCornerSlowDownDecreaseMultiplier", &C::m_TractionCornerSlowDownDecreaseMultiplier);
    f.Field("m_AIMinimumSpeed", &C::m_AIMinimumSpeed);
    // These two entries hold shared pointers to other assets. VehicleStats passes them on as they
    // are, so its callers receive null when none is assigned.
    f.Field("m_VehicleRaceInputData", &C::m_VehicleRaceInputData);
    f.Field("m_VehicleRaceParameters", &C::m_VehicleRaceParameters);
}

}  // namespace Tamsel::Racing
