// The race scene tests' base: the stage types and physics settings loaded,
// and racers seated in the game status as car selection seats them.
#pragma once

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/EnumNames.h"
#include "engine/physics/Physics.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/status/GameStatus.h"
#include "game/stage/status/PlayerData.h"
#include "tests/support/EngineTestFixture.h"

namespace RaceSceneTesting {

class RaceSceneFixture : public EngineTesting::EngineTest {
protected:
    using ePlayerID = Tamsel::Racing::GameEnums::ePlayerID;

    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
    }

    /// A racer in the seat driving that car (the shipped definition, else a bare one of that id).
    static void Seat(ePlayerID seat, const std::string& car, bool human) {
        using namespace Tamsel::Racing;
        std::shared_ptr<VehicleDefinition> definition =
            Engine::Content::LoadAsset<VehicleDefinition>("CarProgression/DataAssets/Vehicles/" + car);
        if (definition == nullptr) {
            definition = Engine::DataAsset::CreateInstance<VehicleDefinition>();
            definition->m_ID = Engine::EnumFromName<GameEnums::eVehicleID>(car).value();
        }
        auto player = std::make_shared<Players::PlayerData>(seat, definition);
        player->SetIsHuman(human);
        GameStatus::Instance()->SetPlayerData(player);
    }
};

}  // namespace RaceSceneTesting
