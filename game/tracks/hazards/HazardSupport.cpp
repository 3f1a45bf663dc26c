/*
 * Treats a vector of car references as a set: each call first purges destroyed cars, so the
 * results speak of live cars only.
 */
#include "game/tracks/hazards/HazardSupport.h"

#include "framework/tracks/vehicle/VehicleBase.h"

#include <algorithm>

namespace Tamsel::Rallux {

bool TrackHazardsEnter(std::vector<Engine::Ref<HazardVehicle>>& inside, HazardVehicle* vehicle) {
    std::erase_if(inside, [](const Engine::Ref<HazardVehicle>& v) { return !v; });
    // Read after the purge and before the insert: a list holding one destroyed car counts as
    // empty, while a car entering twice gets false the second time.
    const bool wasEmpty = inside.empty();
    if (vehicle != nullptr && std::find(inside.begin(), inside.end(), vehicle) == inside.end())
        inside.emplace_back(vehicle);
    return wasEmpty;
}

bool TrackHazardsLeave(std::vector<Engine::Ref<HazardVehicle>>& inside, HazardVehicle* vehicle) {
    std::erase_if(inside, [vehicle](const Engine::Ref<HazardVehicle>& v) { return !v || v.get() == vehicle; });
    return inside.empty();
}

std::size_t TrackHazardsLiveCount(std::vector<Engine::Ref<HazardVehicle>>& inside) {
    std::erase_if(inside, [](const Engine::Ref<HazardVehicle>& v) { return !v; });
    return inside.size();
}

}  // namespace Tamsel::Rallux
