/*
 * Cleans the loaded car list, then splits or sorts it. Deserialization removes the null entries,
 * and Initialize and SortDatas rely on that, since both dereference each car unchecked. The split
 * lists share their definitions with the full list.
 */
#include "game/challenges/VehicleProgressionManagerData.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Racing {

void VehicleProgressionManagerData::OnAfterDeserialize() {
    // Kept cars move to the front in order. With 10 entries and 2 null, missing points at index 8
    // and the log reports 2.
    auto missing = std::remove(m_AllCarDatas.begin(), m_AllCarDatas.end(), nullptr);
    if (missing != m_AllCarDatas.end()) {
        Debugging::Detamsel::LogErrorFormat("VehicleProgressionManagerData", this,
                                            "{0} car definitions are missing and were left out.",
                                            m_AllCarDatas.end() - missing);
        m_AllCarDatas.erase(missing, m_AllCarDatas.end());
    }
}

void VehicleProgressionManagerData::Initialize() {
    // Clearing first lets a second call rebuild the lists instead of doubling them.
    CarDatas.clear();
    CarSkinsDatas.clear();
    for (const auto& car : m_AllCarDatas) (car->IsClassicVehicle() ? CarDatas : CarSkinsDatas).push_back(car);
}

void VehicleProgressionManagerData::SortDatas() {
    // This reorders only the full list; the split lists keep their old order until Initialize runs
    // again.
    std::stable_sort(m_AllCarDatas.begin(), m_AllCarDatas.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->VehicleID()) < static_cast<int>(b->VehicleID());
    });
}

void VehicleProgressionManagerData::DescribeFields(Engine::FieldTable<VehicleProgressionManagerData>& f) {
    f.Field("m_AllCarDatas", &VehicleProgressionManagerData::m_AllCarDatas);
}

}  // namespace Tamsel::Racing
