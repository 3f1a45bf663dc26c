/*
 * Loads the landing tuning for a player's or a computer's car and describes its one stored field
 * to the content system.
 */
#include "game/vehicles/TrajectoryAdjustmentParameters.h"

#include <string>

#include "engine/Debug.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

std::shared_ptr<TrajectoryAdjustmentParameters> TrajectoryAdjustmentParameters::Load(bool forComputerCar) {
    const std::string path(forComputerCar ? AI_ADJUSTMENT_PARAMETERS_PATH : PLAYER_ADJUSTMENT_PARAMETERS_PATH);
    auto parameters = Engine::Content::LoadAsset<TrajectoryAdjustmentParameters>(path);
    // The null result is still returned. A handler holding null parameters uses the default zone
    // of 0.15, which leaves a centred share of 1 - 2 * 0.15 = 0.7 of the track width.
    if (!parameters)
        Engine::Debug::LogError(std::string("[Trajectory adjustment] missing parameters ")
                                    .append(path)
                                    .append("; landings keep the default danger zone."));
    return parameters;
}

void TrajectoryAdjustmentParameters::DescribeFields(Engine::FieldTable<TrajectoryAdjustmentParameters>& fields) {
    fields.Field("m_LandingDangerZone", &TrajectoryAdjustmentParameters::m_LandingDangerZone);
}

}  // namespace Tamsel::Racing
