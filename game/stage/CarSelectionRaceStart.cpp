/*
 * Fills GameStatus with one PlayerData per person, and for a lone person goes on to draw the
 * computer cars. The people's cars come from a JSON catalog, read afresh on each call; the
 * computer draw takes its models from the vehicle progression instead. The people must be seated
 * first, because the draw reads player one's car back out of GameStatus. When seating fails,
 * people already written to GameStatus stay there.
 */
#include "game/stage/CarSelectionRaceStart.h"

#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/car_selection/CarSelectionView.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/stage/RacingModeLoadingScreen.h"
#include "game/stage/status/GameStatus.h"
#include "game/stage/status/PlayerData.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Template, RacingModeLoadingScreen::TEMPLATE_PATH);

namespace {

// The cars of the vehicles catalog, in its order (their definitions lie
// under CarProgression/DataAssets/Vehicles/).
std::vector<std::shared_ptr<VehicleDefinition>> CatalogCars() {
    std::vector<std::shared_ptr<VehicleDefinition>> cars;
    // A missing catalog, or text that does not parse, gives an empty list and no exception: parse
    // is told not to throw and returns a discarded value, which is_object() rejects. SeatRacers
    // then reports 0 cars.
    if (const std::optional<std::string> text = Engine::Resources::LoadText("Catalog/Vehicles")) {
        const nlohmann::json catalog = nlohmann::json::parse(*text, nullptr, false);
        if (catalog.is_object() && catalog.contains("entries") && catalog["entries"].is_array())
            for (const nlohmann::json& entry : catalog["entries"]) {
                // is_object() has to come first, since value() throws on anything that is not an
                // object.
                if (!entry.is_object() || entry.value("key", "") == "") continue;
                auto definition = Engine::Content::LoadAsset<VehicleDefinition>(
                    std::string("CarProgression/DataAssets/Vehicles/").append(entry.value("key", "")));
                // A key whose definition does not load is dropped, so the list can be shorter than
                // the catalog.
                if (definition != nullptr) cars.push_back(std::move(definition));
            }
    }
    return cars;
}

}  // namespace

// People drive the catalog's cars in its order; one person races a roster
// of other models drawn with the seeded random source, handed out to
// players 2 to 6 at random.
bool CarSelectionRaceStart::SeatRacers(int humans, std::string& why) {
    using ePlayerID = GameEnums::ePlayerID;
    using Players::PlayerData;
    // Nothing to seat counts as success, and GameStatus keeps whatever it held.
    if (humans <= 0) return true;
    GameStatus* status = GameStatus::Instance();
    status->ClearPlayerDatas(ePlayerID::NONE);
    int seated = 0;
    for (const auto& definition : CatalogCars()) {
        if (seated == humans) break;
        if (GameEnums::IsMonsterTruck(definition->VehicleID())) continue;
        // The cast relies on player ids running on from 1 without a gap. With two people and a
        // catalog of car, monster truck, car, player 1 gets the first entry and player 2 the
        // third.
        auto player = std::make_shared<PlayerData>(static_cast<ePlayerID>(seated + 1), definition);
        player->SetIsHuman(true);
        status->SetPlayerData(player);
        ++seated;
    }
    if (seated < humans) {
        why = std::string("the vehicles catalog has ")
                  .append(std::to_string(seated))
                  .append(" cars for ")
                  .append(std::to_string(humans))
                  .append(" people");
        return false;
    }
    // Two or more people race without computer cars, so the progression is needed for one person
    // only.
    if (humans != 1) return true;
    const auto* progression = RacingServices::Get<VehicleProgressionManager>();
    if (progression == nullptr) {
        why = "the car progression is not running";
        return false;
    }
    std::vector<GameEnums::eVehicleID> shipped;
    for (const auto& car : progression->AllCarDatas()) shipped.push_back(car->VehicleID());
    std::vector<GameEnums::eVehicleID> roster;
    CarSelectionView::FillAIRosterWithRandomSkins(
        roster, status->GetPlayerData(ePlayerID::PLAYER_ONE)->VehicleDefinition()->VehicleID(), shipped);
    // A short roster is refused before SetAIPlayerDatas, so no computer car is seated from an
    // incomplete draw.
    if (roster.size() < static_cast<std::size_t>(CarSelectionView::NUMBER_OF_AI_CARS)) {
        why = std::string("the cars that ship hold ")
                  .append(std::to_string(roster.size()))
                  .append(" models besides player one's for five computer cars");
        return false;
    }
    CarSelectionView::SetAIPlayerDatas(roster, *progression);
    return true;
}

// Null also comes back when the template has no RacingModeLoadingScreen component, so callers have
// to check the result.
RacingModeLoadingScreen* CarSelectionRaceStart::MakeVersusScreen(Flow::FlowManager& flow) {
    Engine::GameObject* screen =
        Engine::Instantiate(Engine::Content::LoadTemplate(RacingModeLoadingScreen::TEMPLATE_PATH), flow.transform());
    return screen != nullptr ? screen->GetComponent<RacingModeLoadingScreen>() : nullptr;
}

}  // namespace Tamsel::Racing
