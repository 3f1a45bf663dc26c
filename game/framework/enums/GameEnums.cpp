/*
 * Answers questions about vehicle ids by arithmetic on their numbers, and builds lists of ids by
 * filtering the engine's enumeration values. The list builders combine the single-id tests, and
 * the random pick draws from the skin list. No state is kept between calls, so a list is built
 * anew each time.
 */
#include "game/framework/enums/GameEnums.h"

#include <algorithm>

#include "engine/Random.h"

namespace Tamsel::Racing {

namespace {
int Number(GameEnums::eVehicleID id) { return static_cast<int>(id); }
}  // namespace

GameEnums::eVehicleID GameEnums::GetBaseVehicleId(eVehicleID id) {
    // Integer division drops the skin: 1205 / 100 is 12, and 12 * 100 is 1200. NONE stays 0.
    return static_cast<eVehicleID>(Number(id) / UNIQUE_VEHICLE_INCREMENT * UNIQUE_VEHICLE_INCREMENT);
}

bool GameEnums::IsBaseVehicleID(eVehicleID id) { return Number(id) % UNIQUE_VEHICLE_INCREMENT == 0 && Number(id) != 0; }

bool GameEnums::IsMonsterTruck(eVehicleID id) {
    return Number(id) % UNIQUE_VEHICLE_INCREMENT > MONSTER_TRUCK_MIN_ID_SUFFIX - 1;
}

bool GameEnums::IsCustomVehicleID(eVehicleID id) {
    return id != eVehicleID::NONE && std::find(CUSTOM_CARS.begin(), CUSTOM_CARS.end(), id) != CUSTOM_CARS.end();
}

bool GameEnums::IsInvalidID(eVehicleID id) {
    // These are the same eight ids as MONSTER_TRUCK_ONLY_VEHICLES; a new model of that kind has to
    // go into both.
    switch (id) {
        case eVehicleID::Vossak:
        case eVehicleID::Fenwold:
        case eVehicleID::Slovin:
        case eVehicleID::Marrowick:
        case eVehicleID::Wexley:
        case eVehicleID::Trundax:
        case eVehicleID::Havrok:
        case eVehicleID::Embercall:
            return true;
        default:
            return false;
    }
}

std::vector<GameEnums::eVehicleID> GameEnums::GetAllBaseIDs(bool includeMonsterTruckOnlyBases) {
    std::vector<eVehicleID> ids;
    for (eVehicleID id : Engine::EnumValues<eVehicleID>()) {
        if (id == eVehicleID::NONE || !IsBaseVehicleID(id) || IsCustomVehicleID(id)) continue;
        if (!includeMonsterTruckOnlyBases && IsInvalidID(id)) continue;
        ids.push_back(id);
    }
    return ids;
}

std::vector<GameEnums::eVehicleID> GameEnums::GetAllMonsterTruckIDs() {
    std::vector<eVehicleID> ids;
    for (eVehicleID id : Engine::EnumValues<eVehicleID>()) {
        if (Number(id) % UNIQUE_VEHICLE_INCREMENT >= MONSTER_TRUCK_MIN_ID_SUFFIX) ids.push_back(id);
    }
    return ids;
}

std::vector<GameEnums::eVehicleID> GameEnums::GetAllSkinsIDs(eVehicleID id, bool includeMonsterTrucks,
                                                             bool includeCustomSkins) {
    const eVehicleID base = GetBaseVehicleId(id);
    std::vector<eVehicleID> ids;
    for (eVehicleID candidate : Engine::EnumValues<eVehicleID>()) {
        // Any skin may be passed in, since bases are compared: 551 finds the 500 family, but 500
        // itself is dropped as invalid.
        if (GetBaseVehicleId(candidate) != base || IsInvalidID(candidate)) continue;
        // The two flags filter separately, so a custom monster truck such as 252 needs both to be
        // true.
        if (!includeMonsterTrucks && IsMonsterTruck(candidate)) continue;
        if (!includeCustomSkins && IsCustomVehicleID(candidate)) continue;
        ids.push_back(candidate);
    }
    return ids;
}

GameEnums::eVehicleID GameEnums::GetRandomSkinFromBaseID(eVehicleID id, bool includeMonsterTrucks,
                                                         bool includeCustomSkins) {
    const std::vector<eVehicleID> skins = GetAllSkinsIDs(id, includeMonsterTrucks, includeCustomSkins);
    if (skins.empty()) return eVehicleID::NONE;
    // The upper bound is the list's size, and an empty list has already returned, so the range
    // holds at least one index.
    return skins[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(skins.size())))];
}

}  // namespace Tamsel::Racing
