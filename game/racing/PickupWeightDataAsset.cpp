#include "game/racing/PickupWeightDataAsset.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

float PickupWeightDataAsset::WeightByPickup::Weight(int position, bool isAI, int aiDifficulty) const {
    float weight = m_WeightCurve.Evaluate(static_cast<float>(position));
    if (isAI) weight *= m_AIWeightAdjustmentCurve.Evaluate(static_cast<float>(aiDifficulty));
    return weight;
}

void PickupWeightDataAsset::WeightByPickup::DescribeFields(Engine::FieldTable<WeightByPickup>& f) {
    f.Field("m_EdgeType", &WeightByPickup::m_EdgeType);
    f.Field("m_WeightCurve", &WeightByPickup::m_WeightCurve);
    f.Field("m_AIWeightAdjustmentCurve", &WeightByPickup::m_AIWeightAdjustmentCurve);
}

void PickupWeightDataAsset::DescribeFields(Engine::FieldTable<PickupWeightDataAsset>& f) {
    f.Field("m_WeightByPickup", &PickupWeightDataAsset::m_WeightByPickup);
}

const PickupWeightDataAsset& PickupWeightDataAsset::Defaults() {
    static const PickupWeightDataAsset& defaults = []() -> const PickupWeightDataAsset& {
        static PickupWeightDataAsset made;
        for (eVehiclePowerupPickupType type :
             {eVehiclePowerupPickupType::NITRO, eVehiclePowerupPickupType::OIL, eVehiclePowerupPickupType::QUAKE,
              eVehiclePowerupPickupType::SHIELD, eVehiclePowerupPickupType::ROCKET})
            made.m_WeightByPickup.push_back({type, Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f),
                                             Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f)});
        return made;
    }();
    return defaults;
}

eVehiclePowerupPickupType PickupWeightDataAsset::GetRandomWeightedEdge(int position, bool isAI,
                                                                       int aiDifficulty) const {
    float total = 0.0f;
    for (const WeightByPickup& entry : m_WeightByPickup) total += entry.Weight(position, isAI, aiDifficulty);
    const float threshold = total * Engine::Random::Range(0.0f, 1.0f);
    float sum = 0.0f;
    for (const WeightByPickup& entry : m_WeightByPickup) {
        sum += entry.Weight(position, isAI, aiDifficulty);
        if (sum >= threshold) return entry.m_EdgeType;
    }
    return eVehiclePowerupPickupType::NONE;
}

}  // namespace Tamsel::Racing
