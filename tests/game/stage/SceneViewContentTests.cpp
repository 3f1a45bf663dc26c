// The race scene as the game ships it: its document reads cleanly, the flow
// opens it as a screen, and its stage starts the scene's services and runs
// frames.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/ContentCheck.h"
#include "engine/physics/Physics.h"
#include "framework/core/CoreTypes.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/saving/NativeMemoryWarning.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObjectManager.h"
#include "game/racing/RacingModeContext.h"
#include "game/stage/GameSceneView.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/Stage.h"
#include "game/stage/StageServicesHandler.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

class SceneViewContentTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::RegisterCoreTypes();
        Tamsel::Flow::RegisterFlowUiTypes();
        RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");  // the layer names, as the app loads them
    }
};

TEST_F(SceneViewContentTest, TheRaceSceneDocumentReadsCleanly) {
    const Engine::ContentReport report = Engine::ContentCheck::CheckDocument("Scenes/RXRaceScene");
    EXPECT_TRUE(report.ok()) << report.ToString();
}

TEST_F(SceneViewContentTest, TheFlowOpensTheRaceSceneAndItsStageRuns) {
    Engine::ScopedLogCapture log;
    FlowManager& flow = *FlowManager::Instance();
    flow.Initialize("XML/Flow", "", "GAME_SCENE");
    flow.Launch();
    Frames(3);

    ASSERT_NE(flow.CurrentView(), nullptr);
    EXPECT_EQ(flow.CurrentView()->Key(), "GAME_SCENE");
    auto* view = dynamic_cast<GameSceneView*>(flow.CurrentView());
    ASSERT_NE(view, nullptr);
    Stage* stage = view->GetStage();
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->HasInitialized());
    EXPECT_EQ(stage->StageId(), Stage::TEMP_EMPTY_STAGE_ID);
    EXPECT_EQ(RacingServices::Get<Stage>(), stage);
    EXPECT_NE(RacingServices::Get<GridObjectManager>(), nullptr);
    auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_NE(wrapper->GetGameSceneContext<RacingModeContext>(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "RXRaceScene");
    EXPECT_TRUE(stage->GridMechanicsInitialized()) << "the (empty) track is ready and the game has started";

    Frames(30);
    EXPECT_FALSE(stage->HasCleanUp());
    EXPECT_EQ(flow.CurrentView(), view);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(SceneViewContentTest, TheLowStorageNoticeOpensOverThePlayableScene) {
    Engine::ScopedLogCapture log;
    FlowManager& flow = *FlowManager::Instance();
    flow.Initialize("XML/Flow", "", "GAME_SCENE");
    flow.Launch();
    Frames(3);
    ASSERT_NE(flow.CurrentView(), nullptr);

    ASSERT_TRUE(NativeMemoryWarning::TriggerMemoryPopup(false));
    Frames(5);
    ASSERT_NE(flow.CurrentView(), nullptr);
    EXPECT_EQ(flow.CurrentView()->Key(), "MEMORY_WARNING_POPUP");
    EXPECT_TRUE(flow.IsViewOnTheStack("GAME_SCENE")) << "a popup leaves the scene below it open";
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

}  // namespace
