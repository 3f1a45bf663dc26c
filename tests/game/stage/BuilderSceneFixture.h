// A test that opens the builder as a player does: the flow from the main menu,
// "GO_TO_BUILDER_SCENE", then as many frames as the test asks (by 100 the
// builder is in PLAY). The app-wide car progression is up, as the game's
// start-up leaves it, with the first car won.
#pragma once

#include <memory>

#include "engine/physics/Physics.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/stage/BuilderSceneView.h"
#include "game/stage/GameStageTypes.h"
#include "tests/support/CarProgression.h"
#include "tests/support/EngineTestFixture.h"

namespace BuilderSceneTesting {

class BuilderSceneFixture : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
        m_Cars = std::make_unique<GameTesting::CarProgression>();
    }
    void TearDown() override {
        m_Cars.reset();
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

private:
    std::unique_ptr<GameTesting::CarProgression> m_Cars;
};

}  // namespace BuilderSceneTesting
