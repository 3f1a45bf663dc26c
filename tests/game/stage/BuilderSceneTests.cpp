// The builder scene as the game ships it: its document reads cleanly, the
// flow opens it from the main menu, it runs START, the intro and PLAY in the
// stage's frames, a popup's answer reaches its states once, and PLAY drops
// the stage's race results only when a track piece really changed.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/ContentCheck.h"
#include "engine/physics/Physics.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/builder/BuilderModeBuildStates.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/racing/RaceResults.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/stage/BuilderSceneView.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/Stage.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

class BuilderSceneTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
    }
    /// The flow from the main menu into the builder, `frames` frames on.
    BuilderSceneView* OpenBuilder(int frames) {
        FlowManager& flow = *FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
        flow.Launch();
        Frames(3);
        flow.TriggerAction("GO_TO_BUILDER_SCENE");
        Frames(frames);
        return dynamic_cast<BuilderSceneView*>(flow.CurrentView());
    }
};

TEST_F(BuilderSceneTest, TheBuilderSceneDocumentReadsCleanly) {
    const Engine::ContentReport report = Engine::ContentCheck::CheckDocument("Scenes/RXBuilderScene");
    EXPECT_TRUE(report.ok()) << report.ToString();
}

TEST_F(BuilderSceneTest, TheMainMenuOpensTheBuilderWhichRunsIntoPlay) {
    Engine::ScopedLogCapture log;
    BuilderSceneView* view = OpenBuilder(10);
    ASSERT_NE(view, nullptr) << "GO_TO_BUILDER_SCENE opens the builder's view";
    EXPECT_EQ(view->Key(), "BUILDER_SCENE");
    EXPECT_FALSE(view->IsLoading()) << "the piece mechanics of the new track are ready";
    BuilderModeContext* context = view->GetBuilderModeContext();
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->CurrentState(), nullptr);
    EXPECT_EQ(context->CurrentState()->StateID(), "INTRO") << "START handed over at once";
    EXPECT_FALSE(context->PlayerHasControl());

    Frames(90);  // the intro sequence ends
    ASSERT_NE(context->CurrentState(), nullptr);
    EXPECT_EQ(context->CurrentState()->StateID(), "PLAY") << "through FTUX_PLAY";
    EXPECT_EQ(context->PreviousStateID(), "FTUX_PLAY");
    EXPECT_TRUE(context->PlayerHasControl());
    ASSERT_NE(context->GetBuilderModeCameraController(), nullptr);
    EXPECT_TRUE(context->GetBuilderModeCameraController()->IsCameraActive());
    ASSERT_NE(context->GetBuilderModeUIManager(), nullptr);
    EXPECT_TRUE(context->GetBuilderModeUIManager()->IsDefaultUIShown());
    EXPECT_EQ(context->BackButtonFlowAction(), "CLOSE");
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(BuilderSceneTest, OneFocusGainRaisesTheStagesFocusEventOnce) {
    BuilderSceneView* view = OpenBuilder(10);
    ASSERT_NE(view, nullptr);
    int raised = 0;
    auto counter = [&](const ParameterDictionary&) { ++raised; };
    view->GetStage()->OnFocusGainActionTriggered().Add({&raised, counter});
    view->GainFocus({{"RACING_SELECTION_EXIT_CHOICE", 1}});
    EXPECT_EQ(raised, 1) << "each answer reaches the builder's states once";
    view->GetStage()->OnFocusGainActionTriggered().Remove({&raised, counter});
}

TEST_F(BuilderSceneTest, RaceResultsGoOnlyWhenATrackPieceChanged) {
    BuilderSceneView* view = OpenBuilder(100);
    ASSERT_NE(view, nullptr);
    BuilderModeContext* context = view->GetBuilderModeContext();
    auto* play = dynamic_cast<BuilderModePlayState*>(context->CurrentState());
    ASSERT_NE(play, nullptr);
    auto* manager = RacingServices::Get<GridObjectManager>();
    GridObject* start = manager->GetStartPiece();
    ASSERT_NE(start, nullptr);
    auto& saves = *Tamsel::Saving::SaveManager::Instance();
    const std::string key = RaceResults::RecordKey(view->GetStage()->StageId());
    saves.Save(key, std::string("{}"));

    struct Case {
        const char* what;
        std::function<void()> act;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"a selection", [&] { manager->FireOnGridObjectSelectedCallback(start); }, true},
        {"a drop where it was", [&] { play->OnPostProcessGridObjectDeselected(start); }, true},
        {"a failed deletion", [&] { manager->OnGridObjectDestructionFailedCallback().Invoke(start); }, true},
        {"a move",
         [&] {
             manager->FireOnGridObjectSelectedCallback(start);
             start->transform()->setPosition(start->transform()->position() + Engine::Vector3(20, 0, 0));
             play->OnPostProcessGridObjectDeselected(start);
         },
         false},
        {"a manual deletion",
         [&] {
             GridObjectManualDeletionEvent::Dispatch(start, GridObjectManualDeletionEvent::eManualDeletionType::UI);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saves.Save(key, std::string("{}"));
        c.act();
        EXPECT_EQ(RaceResults::HasRecord(view->GetStage()->StageId()), c.kept);
    }
    saves.Remove(key);
}

}  // namespace
