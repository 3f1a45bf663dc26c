// The catalogue of customisable cars: the custom car definitions, each with
// the id of its base car followed by "Custom" ("PelmaroCustom"). The vehicle
// progression loads it and finds a custom definition by its id.
#pragma once

#include <memory>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Racing {

class VehicleDefinition;

class CarCustomizationManagerData : public Engine::DataAsset {
public:
    using Cars = std::vector<std::shared_ptr<VehicleDefinition>>;

    const Cars& CustomCarDatas() const { return _customCarDatas; }
    /// Orders the catalogue by vehicle id, ascending (an authoring step).
    void SortDatas();

    static void DescribeFields(Engine::FieldTable<CarCustomizationManagerData>& f);

    Cars _customCarDatas;
};

}  // namespace Tamsel::Racing
