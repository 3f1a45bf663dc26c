// A fresh engine with the game framework's types registered (the reward and
// car definitions among them), the save manager at hand, and a maker of car
// definitions.
#pragma once

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "framework/core/saving/SaveManager.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "tests/support/EngineTestFixture.h"

namespace StatusTesting {

class StatusTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterGameFrameworkTypes();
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
};

}  // namespace StatusTesting
