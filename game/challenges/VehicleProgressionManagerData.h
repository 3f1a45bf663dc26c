// Every car and skin of the game as definitions, with the two lists made
// from them at start: the classic cars (a car whose id is its model's base
// id) and the other skins.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/definitions/VehicleDefinition.h"

namespace Tamsel::Racing {

class VehicleProgressionManagerData : public Engine::DataAsset {
public:
    /// The built-in resource it is loaded from.
    static constexpr std::string_view DATA_PATH = "CarProgression/DataAssets/VehicleProgressionManagerData";

    std::vector<std::shared_ptr<VehicleDefinition>> m_AllCarDatas;  // set in the content
    std::vector<std::shared_ptr<VehicleDefinition>> CarDatas;       // classic cars, filled by Initialize
    std::vector<std::shared_ptr<VehicleDefinition>> CarSkinsDatas;  // every other car, filled by Initialize

    const std::vector<std::shared_ptr<VehicleDefinition>>& AllCarDatas() const { return m_AllCarDatas; }
    /// Splits the cars, in list order, into classic cars and skins.
    void Initialize();
    /// Sorts every car by vehicle id, ascending (ties keep their order).
    void SortDatas();

    /// Missing entries of the list are logged and dropped.
    void OnAfterDeserialize() override;

    static void DescribeFields(Engine::FieldTable<VehicleProgressionManagerData>& f);
};

}  // namespace Tamsel::Racing
