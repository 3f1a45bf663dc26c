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
#include "game/builder/BuilderModeRacingSelectionState.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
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

/// A stage that records what the builder's states ask of it.
class RecordingStage : public IModeStage {
public:
    const std::string& ModeStageId() const override { return m_Id; }
    void TriggerFlowAction(const std::string& actionKey, const ParameterDictionary&, bool isPopUp) override {
        actions.push_back(actionKey + (isPopUp ? " (popup)" : ""));
    }
    FocusGainEvent& OnFocusGainActionTriggered() override { return focusGain; }
    Grids::StageDataManager* StageRecords() const override { return nullptr; }
    void SetSelectedStageId(std::string_view stageId) override { selected = stageId; }

    std::vector<std::string> actions;
    std::string selected;
    FocusGainEvent focusGain;

private:
    std::string m_Id = "track-7";
};

TEST_F(BuilderSceneTest, EachExitChoiceOfTheRacingSelectionActsOnce) {
    BuilderSceneView* view = OpenBuilder(100);
    ASSERT_NE(view, nullptr);
    BuilderModeContext* context = view->GetBuilderModeContext();
    auto recording = std::make_shared<RecordingStage>();
    RecordingStage& stage = *recording;
    RacingServices::Set<IModeStage>(recording);
    struct Case {
        const char* what;
        ParameterDictionary answer;
        std::vector<std::string> actions;
        const char* stateAfter;
    };
    const std::vector<Case> cases = {
        {"one player", {{"RACING_SELECTION_EXIT_CHOICE", 1}}, {"GO_TO_CAR_SELECTION"}, "RACING_SELECTION"},
        {"two players", {{"RACING_SELECTION_EXIT_CHOICE", 2}}, {"GO_TO_CAR_SELECTION_MULTIPLAYER"}, "RACING_SELECTION"},
        {"back", {{"RACING_SELECTION_EXIT_CHOICE", 0}}, {}, "PLAY"},
        {"no such choice", {{"RACING_SELECTION_EXIT_CHOICE", 5}}, {}, "RACING_SELECTION"},
        {"another popup's answer", {{"MapNameParameter", std::string("X")}}, {}, "RACING_SELECTION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        context->SetState(eBuilderModeStateID::PLAY);
        context->SetState(eBuilderModeStateID::RACING_SELECTION);
        ASSERT_EQ(stage.actions, (std::vector<std::string>{"GO_TO_RACING_SELECTION_POPUP (popup)"}));
        stage.actions.clear();
        stage.focusGain.Invoke(c.answer);
        stage.focusGain.Invoke(c.answer);  // the same answer delivered again
        EXPECT_EQ(stage.actions, c.actions);
        EXPECT_EQ(context->CurrentState()->StateID(), c.stateAfter);
        stage.actions.clear();
    }
    EXPECT_EQ(stage.selected, "track-7");
    context->SetState(eBuilderModeStateID::PLAY);
    context->GetState("RACING_SELECTION")->CleanUp();   // leaves the recording stage's event
    RacingServices::Set<IModeStage>(view->GetStage());  // the scene's own stage again
}

}  // namespace
