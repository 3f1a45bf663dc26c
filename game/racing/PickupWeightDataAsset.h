// The weights by which a pickup box draws the pickup it hands a car.
// Stand-in: the weights by race position, computer car and difficulty (their curves).
// It holds one weight per pickup kind (nitro, oil, quake, shield and rocket
// alike unless the asset says otherwise) and draws from them whatever the
// position.
#pragma once

#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/events/PowerUpEvents.h"

namespace Tamsel::Racing {

class PickupWeightDataAsset : public Engine::DataAsset {
public:
    struct Weight {
        eVehiclePowerupPickupType Type = eVehiclePowerupPickupType::NONE;
        float Value = 1.0f;
        static void DescribeFields(Engine::FieldTable<Weight>& f);
    };

    static void DescribeFields(Engine::FieldTable<PickupWeightDataAsset>& f);
    /// The weights of a box given none.
    static const PickupWeightDataAsset& Defaults();

    /// A pickup drawn by the weights (NONE when no weight is above 0).
    eVehiclePowerupPickupType GetRandomWeightedEdge(int racePosition, bool isAI, int difficulty) const;

    std::vector<Weight> m_Weights{{eVehiclePowerupPickupType::NITRO, 1.0f},
                                  {eVehiclePowerupPickupType::OIL, 1.0f},
                                  {eVehiclePowerupPickupType::QUAKE, 1.0f},
                                  {eVehiclePowerupPickupType::SHIELD, 1.0f},
                                  {eVehiclePowerupPickupType::ROCKET, 1.0f}};
};

}  // namespace Tamsel::Racing
