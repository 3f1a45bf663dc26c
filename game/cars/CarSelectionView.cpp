/*
 * Binds the screen's scene fields and tops up the roster of computer cars. The fill first lists
 * the models still free with their usable skins, then draws from that list and strikes each drawn
 * model. Cars already in the roster keep their places, and new ones are appended.
 */
#include "game/cars/CarSelectionView.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void CarSelectionView::DescribeFields(Engine::FieldTable<CarSelectionView>& f) {
    f.Field("m_CarSelectionContexts", &CarSelectionView::m_CarSelectionContexts);
    f.Field("m_IsMultiplayer", &CarSelectionView::m_IsMultiplayer);
}

void CarSelectionView::FillAIRosterWithRandomSkins(std::vector<GameEnums::eVehicleID>& aiVehicles,
                                                   GameEnums::eVehicleID playerVehicleID,
                                                   const std::vector<GameEnums::eVehicleID>& shippedVehicles) {
    using eVehicleID = GameEnums::eVehicleID;
    // Five or more cars return here, which also keeps the unsigned subtraction for the wanted
    // count from wrapping round to a huge number.
    if (aiVehicles.size() > NUMBER_OF_AI_CARS - 1) return;
    const auto shipped = [&](eVehicleID id) {
        return shippedVehicles.empty() ||
               std::find(shippedVehicles.begin(), shippedVehicles.end(), id) != shippedVehicles.end();
    };
    std::vector<eVehicleID> candidates = GameEnums::GetAllBaseIDs(false);
    const auto taken = [&](eVehicleID base) {
        if (base == GameEnums::GetBaseVehicleId(playerVehicleID) || GameEnums::IsMonsterTruck(base)) return true;
        // Compared by base model, so any skin of a car already in the roster blocks that model.
        for (eVehicleID car : aiVehicles)
            if (GameEnums::GetBaseVehicleId(car) == base) return true;
        return false;
    };
    // The models left, each with the skins the game holds.
    std::vector<std::vector<eVehicleID>> skins;
    std::vector<eVehicleID> models;
    for (eVehicleID base : candidates) {
        if (taken(base)) continue;
        std::vector<eVehicleID> modelSkins = GameEnums::GetAllSkinsIDs(base, false, false);
        std::erase_if(modelSkins, [&](eVehicleID id) { return !shipped(id); });
        // Leaving out a model without skins guarantees the skin draw below at least one entry.
        if (modelSkins.empty()) continue;
        models.push_back(base);
        skins.push_back(std::move(modelSkins));
    }
    // With two cars present three are wanted; if only two models are left, the loop ends with four
    // cars.
    const std::size_t wanted = NUMBER_OF_AI_CARS - aiVehicles.size();
    for (std::size_t i = 0; i < wanted && !models.empty(); ++i) {
        const auto pick = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(models.size())));
        const std::vector<eVehicleID>& modelSkins = skins[pick];
        aiVehicles.push_back(
            modelSkins[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(modelSkins.size())))]);
        // Both lists share one index, so they must shrink together.
        models.erase(models.begin() + static_cast<std::ptrdiff_t>(pick));
        skins.erase(skins.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

}  // namespace Tamsel::Racing
