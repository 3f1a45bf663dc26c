// The landing help's tuning (a data asset), one for the players' cars and
// one for the computer's: how much of the track's width at each edge is
// no place to aim a landing.
#pragma once

#include <memory>
#include <string_view>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class TrajectoryAdjustmentParameters : public Engine::DataAsset {
public:
    static constexpr std::string_view PLAYER_ADJUSTMENT_PARAMETERS_PATH =
        "DataAssets/PhysicsSimulation/PlayerTrajectoryAdjustmentParameters";
    static constexpr std::string_view AI_ADJUSTMENT_PARAMETERS_PATH =
        "DataAssets/PhysicsSimulation/AITrajectoryAdjustmentParameters";
    static constexpr float DEFAULT_LANDING_DANGER_ZONE = 0.15f;

    /// The share of the track width at each edge where no landing is aimed.
    float LandingDangerZone() const { return m_LandingDangerZone; }
    void SetLandingDangerZone(float value) { m_LandingDangerZone = value; }
    /// The share of the track width, centred, into which a car may be snapped.
    float MaxTrackWidthRatio() const { return 1.0f - 2.0f * m_LandingDangerZone; }

    /// The asset for a player's car or a computer's; logs an error and gives none when it is missing.
    static std::shared_ptr<TrajectoryAdjustmentParameters> Load(bool forComputerCar);

    static void DescribeFields(Engine::FieldTable<TrajectoryAdjustmentParameters>& fields);

private:
    float m_LandingDangerZone = DEFAULT_LANDING_DANGER_ZONE;
};

}  // namespace Tamsel::Racing
