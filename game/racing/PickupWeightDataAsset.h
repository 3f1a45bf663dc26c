// The weights by which a pickup draws the power-up it hands a car: one entry
// per power-up kind, its weight a curve over the car's race position (1 =
// the leader) and, for a computer car, that weight scaled by a curve over
// the AI difficulty level. The race's pickups and the pickup boxes standing
// in piece templates draw from it alike.
#pragma once

#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/AnimationCurve.h"
#include "game/framework/events/PowerUpEvents.h"

namespace Tamsel::Racing {

class PickupWeightDataAsset : public Engine::DataAsset {
public:
    struct WeightByPickup {
        eVehiclePowerupPickupType m_EdgeType = eVehiclePowerupPickupType::NONE;  // the power-up handed out
        Engine::AnimationCurve m_WeightCurve;              // its weight over the race position (1 = leader)
        Engine::AnimationCurve m_AIWeightAdjustmentCurve;  // for a computer car, a factor over the AI level

        /// The entry's weight for a car at that position (and AI level, for a computer car).
        float Weight(int position, bool isAI, int aiDifficulty) const;
        static void DescribeFields(Engine::FieldTable<WeightByPickup>& f);
    };

    static void DescribeFields(Engine::FieldTable<PickupWeightDataAsset>& f);
    /// The weights of a box given none: the five race power-ups alike at every position and level.
    static const PickupWeightDataAsset& Defaults();

    /// The power-up of the first entry at which the running sum of the weights (in list order)
    /// reaches the total times a random value in 0..1; with every weight 0 that is the first
    /// entry; NONE for an empty list.
    eVehiclePowerupPickupType GetRandomWeightedEdge(int position, bool isAI, int aiDifficulty) const;

    std::vector<WeightByPickup> m_WeightByPickup;
};

}  // namespace Tamsel::Racing
