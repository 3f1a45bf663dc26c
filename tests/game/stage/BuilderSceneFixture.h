// A test that opens the builder as a player does: the flow from the main menu,
// "GO_TO_BUILDER_SCENE", then as many frames as the test asks (by 100 the
// builder is in PLAY). The app-wide car progression is up, as the game's
// start-up leaves it, with the first car won.
#pragma once

#include <memory>

#include "engine/physics/Physics.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/stage/BuilderSceneView.h"
#include "game/stage/GameStageTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace BuilderSceneTesting {

class BuilderSceneFixture : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
        auto progression = std::make_shared<Tamsel::Racing::VehicleProgressionManager>();
        Tamsel::Racing::RacingServices::Set(progression);
        progression->Initialize();
        progression->UnlockFtuxVehicle();
    }
    void TearDown() override {
        Tamsel::Racing::RacingServices::Remove<Tamsel::Racing::VehicleProgressionManager>();
        EngineTest::TearDown();
    }
    /// The builder's view `frames` frames after the main menu asked for it, or null.
    Tamsel::Racing::BuilderSceneView* OpenBuilder(int frames) {
        Tamsel::Flow::FlowManager& flow = *Tamsel::Flow::FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
        flow.Launch();
        Frames(3);
        flow.TriggerAction("GO_TO_BUILDER_SCENE");
        Frames(frames);
        return dynamic_cast<Tamsel::Racing::BuilderSceneView*>(flow.CurrentView());
    }
};

}  // namespace BuilderSceneTesting
