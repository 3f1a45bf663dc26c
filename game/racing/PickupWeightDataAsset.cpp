#include "game/racing/PickupWeightDataAsset.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void PickupWeightDataAsset::Weight::DescribeFields(Engine::FieldTable<Weight>& f) {
    f.Field("Type", &Weight::Type);
    f.Field("Value", &Weight::Value);
}

void PickupWeightDataAsset::DescribeFields(Engine::FieldTable<PickupWeightDataAsset>& f) {
    f.Field("m_Weights", &PickupWeightDataAsset::m_Weights);
}

const PickupWeightDataAsset& PickupWeightDataAsset::Defaults() {
    static const PickupWeightDataAsset defaults;
    return defaults;
}

eVehiclePowerupPickupType PickupWeightDataAsset::GetRandomWeightedEdge(int /*racePosition*/, bool /*isAI*/,
                                                                       int /*difficulty*/) const {
    float total = 0.0f;
    for (const Weight& weight : m_Weights)
        if (weight.Value > 0.0f) total += weight.Value;
    if (!(total > 0.0f)) return eVehiclePowerupPickupType::NONE;
    float draw = Engine::Random::Range(0.0f, total);
    eVehiclePowerupPickupType last = eVehiclePowerupPickupType::NONE;
    for (const Weight& weight : m_Weights) {
        if (!(weight.Value > 0.0f)) continue;
        if (draw < weight.Value) return weight.Type;
        draw -= weight.Value;
        last = weight.Type;
    }
    return last;  // the rounding of the sum
}

}  // namespace Tamsel::Racing
