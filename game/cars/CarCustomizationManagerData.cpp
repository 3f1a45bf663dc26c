/*
 * Sorts the custom car list in place by the numeric value of each vehicle id and registers the
 * list as a content field.
 */
#include "game/cars/CarCustomizationManagerData.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/definitions/VehicleDefinition.h"

namespace Tamsel::Racing {

void CarCustomizationManagerData::SortDatas() {
    std::stable_sort(_customCarDatas.begin(), _customCarDatas.end(), [](const auto& a, const auto& b) {
        // Empty entries go last, and two empty ones count as equal, as std::stable_sort requires.
        if (!a || !b) return static_cast<bool>(a) && !b;
        return static_cast<int>(a->VehicleID()) < static_cast<int>(b->VehicleID());
    });
}

void CarCustomizationManagerData::DescribeFields(Engine::FieldTable<CarCustomizationManagerData>& f) {
    f.Field("_customCarDatas", &CarCustomizationManagerData::_customCarDatas);
}

}  // namespace Tamsel::Racing
