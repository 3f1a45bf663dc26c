// What every tray test stands on: the builder's types, a grid-object manager
// registered as a scene service, the cars' progression with the first car
// won (the tray lists what the player has won) and a free-play builder
// context to own the tray.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderTypes.h"
#include "game/builder/GridTrayController.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObjectManager.h"
#include "tests/support/CarProgression.h"
#include "tests/support/EngineTestFixture.h"

namespace Tamsel::Racing::TrayTesting {

class TrayTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTesting::EngineTest::SetUp();
        RegisterBuilderTypes();
        objects = Engine::GameObject::Create("GridObjectManager")->AddComponent<GridObjectManager>();
        RacingServices::Set(objects.get());
        RegisterChallengeTypes();  // the car lists the progression loads
        cars = std::make_unique<GameTesting::CarProgression>();
        progression = cars->Manager();
        context = Engine::GameObject::Create("Builder")->AddComponent<FreePlayBuilderModeContext>();
    }
    void TearDown() override {
        RacingServices::Remove<GridObjectManager>();
        cars.reset();
        EngineTesting::EngineTest::TearDown();
    }

    Engine::Ref<GridObjectManager> objects;
    std::unique_ptr<GameTesting::CarProgression> cars;
    VehicleProgressionManager* progression = nullptr;
    Engine::Ref<FreePlayBuilderModeContext> context;
};

/// The shipped tablet tray, started and initialised with the context.
class ShippedTrayTest : public TrayTest {
protected:
    void SetUp() override {
        TrayTest::SetUp();
        const Engine::GameObject* original =
            Engine::Content::LoadTemplate("Templates/Builder/Tray/GridTrayController_Tablet");
        ASSERT_NE(original, nullptr);
        controller = Engine::Instantiate(original)->GetComponent<GridTrayController>();
        ASSERT_NE(controller.get(), nullptr);
        Frame();  // the panels start
        controller->Initialize(context.get());
    }
    void TearDown() override {
        if (controller.get() != nullptr) controller->CleanUp();
        TrayTest::TearDown();
    }

    Engine::Ref<GridTrayController> controller;
};

}  // namespace Tamsel::Racing::TrayTesting
