// Six cars on a generated border loop (bench/CarDriveScene.h) raced as a
// one-player race: the race configuration, a racing mode context behind the
// scene's context wrapper, the vehicle register with car 0 the human and
// five computer drivers under a started AI manager.
#pragma once

#include <memory>
#include <string>

#include "bench/CarDriveScene.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/racing/AIManager.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingTypes.h"
#include "game/vehicles/VehicleManager.h"

namespace Bench {

struct AIRaceScene : CarDriveScene {
    AIRaceScene(int width, int depth) : CarDriveScene(width, depth) {
        RegisterRacingTypes();
        RacingServices::Set<RaceConfigurationManager>(
            std::shared_ptr<RaceConfigurationManager>(&race, [](RaceConfigurationManager*) {}));
        wrapper = std::make_shared<GameSceneContextWrapperService>();
        RacingServices::Set<GameSceneContextWrapperService>(wrapper);
        context = Engine::GameObject::Create("Race")->AddComponent<RacingModeContext>();
        wrapper->SetGameSceneContext(context);
        manager = std::make_shared<VehicleManager>();
        RacingServices::Set<VehicleManager>(manager);
        for (std::size_t i = 0; i < drivers.size(); ++i) {
            VehicleComponent* car = drivers[i];
            const bool human = i == 0;
            cars[i]->SetItemIDValue(std::string("Car").append(std::to_string(i)));  // one computer car per item
            car->SetPlayer(
                static_cast<GameEnums::ePlayerID>(static_cast<int>(GameEnums::ePlayerID::PLAYER_ONE) + int(i)), human);
            car->GetVehicleLapDetector().m_RaceProgress = std::make_shared<RaceProgress>();
            manager->RegisterVehicle(cars[i], car, human);
        }
        ai = std::make_shared<AIManager>();
        RacingServices::Set<AIManager>(ai);
        ai->Initialize();
        ai->StartRace();
    }
    ~AIRaceScene() {
        ai->CleanUp();
        RacingServices::Remove<AIManager>();
        RacingServices::Remove<VehicleManager>();
        RacingServices::Remove<GameSceneContextWrapperService>();
        RacingServices::Remove<RaceConfigurationManager>();
    }
    RacingModeContext* context = nullptr;
    std::shared_ptr<GameSceneContextWrapperService> wrapper;
    std::shared_ptr<VehicleManager> manager;
    std::shared_ptr<AIManager> ai;
};

}  // namespace Bench
