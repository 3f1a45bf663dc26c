// A car's handling record inside its definition: the tuning constants and
// the car's list of edges, from which it answers the simulation's questions
// (velocity, jump length, search radii, slow-downs, bounce counts, tricks).
//
// The record belongs to the shared definition asset, so it holds only what
// is the same for every car built from that definition. What changes during
// a race (the trick flags) lives in a VehicleTrickState that each car owns
// and hands to the trick queries.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "game/framework/vehicles/VehicleEdgeType.h"
#include "game/framework/vehicles/VehicleStatConstants.h"

namespace Engine {
class Object;
}

namespace Tamsel::Racing::Vehicles {

/// One car's trick flags and the edge counts its last trick queries stored.
struct VehicleTrickState {
    bool m_PerformingTrick = false;    // a jump trick is running
    bool m_TriggerTrickBoost = false;  // the running trick ends in a boost
    int m_TractionEdgeCount = 0;       // TRACTION edges at the last drift query
    int m_TricksterEdgeCount = 0;      // TRICKSTER edges at the last trick query
};

class VehicleStats {
public:
    /// Edges that must not appear in one list together: key → partner.
    static const std::map<eVehicleEdgeType, eVehicleEdgeType>& INCOMPATIBLE_EDGE_TYPES();

    std::shared_ptr<VehicleStatConstants> m_VehicleStatsConstants;  // the tuning constants
    std::vector<eVehicleEdgeType> m_VehicleEdges;                   // duplicates allowed

    const std::vector<eVehicleEdgeType>& VehicleEdges() const { return m_VehicleEdges; }
    /// The number of entries equal to the edge.
    float GetNumberOfEdges(eVehicleEdgeType edge) const;

    // Values taken straight from the constants.
    float MaxAcceleration() const { return C().m_MaxAcceleration; }
    float DriftTimeInSecondsBeforeBoost() const { return C().m_DriftTimeBeforeBoostAvailble; }
    float AppliedAccelerationDivisionFactor() const { return C().m_AppliedAccelerationDivisionFactor; }
    float MinAccelerationFrictionMultiplier() const { return C().m_MinAccelerationFrictionMultiplier; }
    float EngineStopAccelerationDelay() const { return C().m_EngineStopAccelerationDelay; }
    float DefaultMaxVelocityJumpTileLength() const { return C().m_MaxVelocityJumpTileLength; }
    float TAPerpendicularSearchRadius() const { return C().m_TAPerpendicularSearchRadius; }
    float TileBounceUpMultiplier() const { return C().m_TileBounceUpMultiplier; }
    float TileBounceForwardMultiplier() const { return C().m_TileBounceForwardMultiplier; }
    float AirBoostDeltaTimeMultiplier() const { return C().m_AirBoostDeltaTimeMultiplier; }
    float AIMinimumSpeed() const { return C().m_AIMinimumSpeed; }
    const std::shared_ptr<VehicleRaceInputData>& RaceInputData() const { return C().m_VehicleRaceInputData; }
    const std::shared_ptr<VehicleRaceParameters>& GetRaceParametersAsset() const { return C().m_VehicleRaceParameters; }

    // Values adjusted by the edges.
    float AdjustedMaxVelocityJumpTileLength() const;
    float TAForwardSearchRadius() const;
    float TractionSlopeAccelerationMultiplier() const;
    float TrackSlowDownModifierAdjustPercentage() const;
    float TractionCornerSlowdownReductionMultiplier() const;
    /// 0 for a default of 0; otherwise the default plus the sturdy bounces.
    int GetAdjustedMaxBounceCount(int defaultCount) const;
    /// The base velocity: no edge changes it.
    float GetMaxVelocity(float baseMaxVelocity) const { return baseMaxVelocity; }
    float BoostSpeedVelocityIncreaseMultiplier() const { return 0.0f; }
    float BoostSpeedAccelerationIncreaseMultiplier() const { return 0.0f; }
    float GetLightweightSpeedMultiplier() const { return GetNumberOfEdges(eVehicleEdgeType::LIGHTWEIGHT); }
    float GetTrickSpeedMultiplier() const { return GetNumberOfEdges(eVehicleEdgeType::TRICKSTER); }
    float GetEndDriftSpeedMultiplier() const { return GetNumberOfEdges(eVehicleEdgeType::TRACTION); }

    // Tricks, over the asking car's own state. None is possible while the
    // onboarding is not completed (or no onboarding controller is running).
    /// Stores the TRACTION count; true when there is one.
    bool CanDoDriftTrick(VehicleTrickState& state) const;
    /// With a TRICKSTER edge a trick starts; without, the running trick
    /// flag answers. The boost flag is set when a TRICKSTER edge made it.
    bool CanDoTrick(VehicleTrickState& state) const;
    bool CanDoLightweightTrick() const { return false; }
    static void ResetTrickValues(VehicleTrickState& state);

    /// Logs every pair of incompatible edges in the list, with the owner
    /// (the definition) as the log's context. True when there is none.
    bool ValidatedVehicleEdges(const Engine::Object* definition) const;

    static void DescribeFields(Engine::FieldTable<VehicleStats>& f);

private:
    /// The constants asset, or the defaults when none is set.
    const VehicleStatConstants& C() const;
    static bool IsFtuxCompleted();
};

}  // namespace Tamsel::Racing::Vehicles
