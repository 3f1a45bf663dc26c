// A fresh engine with the status, definition and vehicle types registered,
// and small makers of car definitions and participants.
#pragma once

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "framework/core/saving/SaveManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/status/PlayerData.h"
#include "game/framework/status/StatusTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace StatusTesting {

class StatusTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterStatusTypes();
    }
    void TearDown() override {
        Tamsel::Racing::RacingServices::Clear();
        EngineTest::TearDown();
    }

    static Tamsel::Saving::SaveManager& Saves() { return *Tamsel::Saving::SaveManager::Instance(); }

    /// A car definition made in code (no saved status loaded).
    static std::shared_ptr<Tamsel::Racing::VehicleDefinition> Car(Tamsel::Racing::GameEnums::eVehicleID id) {
        auto car = Engine::DataAsset::CreateInstance<Tamsel::Racing::VehicleDefinition>();
        car->m_ID = id;
        return car;
    }

    static std::shared_ptr<Tamsel::Racing::Players::PlayerData> Player(Tamsel::Racing::GameEnums::ePlayerID seat,
                                                                        Tamsel::Racing::GameEnums::eVehicleID car,
                                                                        bool human) {
        return std::make_shared<Tamsel::Racing::Players::PlayerData>(Car(car), seat, human);
    }
};

}  // namespace StatusTesting
