// The builder scene as the game ships it: its document reads cleanly, the
// flow opens it from the main menu, it runs START, the intro and PLAY in the
// stage's frames, a popup's answer reaches its states once, and PLAY drops
// the stage's race results only when a track piece really changed; the car
// tray, car camera and painting states find their panels and controls.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentCheck.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderFtuxContext.h"
#include "game/builder/BuilderModeBuildStates.h"
#include "game/builder/BuilderModeCameraStates.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeMapNamePopupView.h"
#include "game/builder/BuilderModePayoff.h"
#include "game/builder/BuilderModeRacingSelectionPopupView.h"
#include "game/builder/BuilderModeRacingSelectionState.h"
#include "game/builder/BuilderModeSFXPlayer.h"
#include "game/builder/BuilderModeSaveMapState.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/CarSlotsBar.h"
#include "game/builder/DeleteTrackPopupView.h"
#include "game/builder/DisconnectedTrackPopupView.h"
#include "game/builder/FTUXController.h"
#include "game/builder/GridHint.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/NameSlotMachine.h"
#include "game/builder/PaintingControls.h"
#include "game/builder/StageTouchManager.h"
#include "game/builder/ThemeTray.h"
#include "game/builder/ThemesAsset.h"
#include "game/builder/TrackBeautyShotHandler.h"
#include "game/builder/TrayTab.h"
#include "game/builder/TrayTabPanel.h"
#include "game/builder/hints/GridJumpHintsHandler.h"
#include "game/builder/hints/HintManager.h"
#include "game/builder/hints/TapHint.h"
#include "game/builder/hints/TileGridHintManager.h"
#include "game/car_selection/CarSelectionView.h"
#include "game/framework/events/BuilderModeEvents.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/text/UnsupportedLanguagesSwapper.h"
#include "game/grid/Grid.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/grid/TrackGrid.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/racing/RaceResults.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/PostProcessCamera.h"
#include "game/rendering/StageLight.h"
#include "game/rendering/StageLightManager.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/VFXHandler.h"
#include "game/stage/BuilderSceneView.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/Stage.h"
#include "game/stage/status/GameStatus.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "tests/game/stage/BuilderSceneFixture.h"
#include "tests/support/RecordingModeStage.h"
#include "tests/support/ScreenFingers.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

using BuilderSceneTest = BuilderSceneTesting::BuilderSceneFixture;

// Each document is checked on its own and reported with a non-fatal expectation, so one bad
// document does not hide the others. The list has to be extended by hand when the builder gains
// another screen.
TEST_F(BuilderSceneTest, TheBuilderSceneAndItsScreensReadCleanly) {
    for (const char* document :
         {"Scenes/RXBuilderScene", "Scenes/DisconnectedTrackPopup", "Scenes/DeleteTrackPopup",
          "Scenes/BuilderMapNamePopup", "Scenes/BuilderRacingSelectionPopup", "Scenes/CarSelection",
          "Scenes/CarSelectionMultiplayer", "Templates/Builder/BuilderPayoff"}) {
        const Engine::ContentReport report = Engine::ContentCheck::CheckDocument(document);
        EXPECT_TRUE(report.ok()) << document << ": " << report.ToString();
    }
}

TEST_F(BuilderSceneTest, TheMainMenuOpensTheBuilderWhichRunsIntoPlay) {
    // The capture opens before the builder does, so the error count read at the end also covers
    // the loading of the scene and not just the frames after it.
    Engine::ScopedLogCapture log;
    // Setting the flag to true first gives the later check its meaning. If it were left at false,
    // that check would pass even when opening the builder reset nothing.
    VOController::PerBuilderModeSessionFlags::s_PuzzleCompletedCTAVOPlayed = true;  // from an earlier visit
    // Ten frames are enough for START to hand over but fall short of the intro's end, so INTRO can
    // still be observed. The 90 frames run further down bring the total to 100, the count at which
    // the builder is in PLAY.
    BuilderSceneView* view = OpenBuilder(10);
    ASSERT_NE(view, nullptr) << "GO_TO_BUILDER_SCENE opens the builder's view";
    EXPECT_EQ(view->Key(), "BUILDER_SCENE");
    EXPECT_FALSE(view->IsLoading()) << "the piece mechanics of the new track are ready";
    BuilderModeContext* context = view->GetBuilderModeContext();
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->CurrentState(), nullptr);
    EXPECT_EQ(context->CurrentState()->StateID(), "INTRO") << "START handed over at once";
    EXPECT_FALSE(VOController::PerBuilderModeSessionFlags::s_PuzzleCompletedCTAVOPlayed) << "a new visit's flags";
    EXPECT_FALSE(context->PlayerHasControl());

    Frames(90);  // the intro sequence ends with its signal
    ASSERT_NE(context->CurrentState(), nullptr);
    EXPECT_EQ(context->CurrentState()->StateID(), "PLAY") << "through FTUX_PLAY";
    EXPECT_EQ(context->PreviousStateID(), "FTUX_PLAY");
    EXPECT_TRUE(context->PlayerHasControl());
    ASSERT_NE(context->GetBuilderModeCameraController(), nullptr);
    EXPECT_TRUE(context->GetBuilderModeCameraController()->IsCameraActive());
    auto* effects = RacingServices::Get<VFXHandler>();
    ASSERT_NE(effects, nullptr);
    ASSERT_NE(effects->BuilderModePostProcessCamera(), nullptr) << "the grid camera's effect chain";
    // The effects handler and the camera controller must name the same camera object. Two separate
    // cameras would each pass a null check while the effects went to the one that is not the
    // builder's.
    EXPECT_EQ(effects->BuilderModePostProcessCamera(), context->GetBuilderModeCameraController()->PostProcessCamera());
    EXPECT_FALSE(effects->IsInUIMode()) << "the effects are in the builder set-up";
    ASSERT_NE(context->GetBuilderModeUIManager(), nullptr);
    EXPECT_TRUE(context->GetBuilderModeUIManager()->IsDefaultUIShown());
    // The intro's end opened the default tray without taking the machine past the onboarding's state.
    ASSERT_NE(context->GetGridTrayController(), nullptr);
    EXPECT_EQ(context->GetGridTrayController()->GetTrayType(), GridTray::eGridTrayType::BASIC_GRID_OBJECTS);
    EXPECT_EQ(context->BackButtonFlowAction(), "CLOSE");
    auto* sounds = dynamic_cast<Audio::BuilderModeSFXPlayer*>(context->GetBuilderModeSFXPlayer());
    ASSERT_NE(sounds, nullptr) << "the builder makes its own sound player";
    EXPECT_TRUE(sounds->IsSubscribed()) << "which hears the builder's sound events";
    auto* hint = RacingServices::Get<GridHint>();
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hint->GetTileGridHintManager(), nullptr);
    EXPECT_EQ(hint->GetTileGridHintManager()->TileGridHints().size(), 5u) << "the scene's tile highlights are made";
    ASSERT_NE(hint->GetGridJumpHintsHandler(), nullptr);
    // The timer is held by reference, so it shows the live countdown after each step, while the
    // time left is copied into a plain float to have something to compare with.
    const ManualUpdateTimer& idle = hint->GetGridJumpHintsHandler()->HintTimer();
    EXPECT_TRUE(idle.IsStarted()) << "the game's start begins the idle jump arrows' wait";
    const float left = idle.TimeLeft();
    // The context is stepped directly with a chosen 0.25 instead of running a frame, so the
    // expected difference is exact and does not depend on the length of a test frame.
    context->UpdateContext(0.25f);
    EXPECT_FLOAT_EQ(idle.TimeLeft(), left - 0.25f) << "each of the context's frames steps the grid hint";
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(BuilderSceneTest, OneFocusGainRaisesTheStagesFocusEventOnce) {
    BuilderSceneView* view = OpenBuilder(10);
    ASSERT_NE(view, nullptr);
    int raised = 0;
    auto counter = [&](const ParameterDictionary&) { ++raised; };
    // The handler is registered with the address of a local as its first part, and the very same
    // pair is handed to Remove below. The lambda refers to the local counter, so it must be off
    // the event before the test body ends, because the teardown runs after the locals are gone.
    view->GetStage()->OnFocusGainActionTriggered().Add({&raised, counter});
    // The view is given focus directly, with the parameters a closing popup would bring, so the
    // count depends on the view's own forwarding and not on a popup's timing.
    view->GainFocus({{"RACING_SELECTION_EXIT_CHOICE", 1}});
    EXPECT_EQ(raised, 1) << "each answer reaches the builder's states once";
    view->GetStage()->OnFocusGainActionTriggered().Remove({&raised, counter});
}

TEST_F(BuilderSceneTest, RaceResultsGoOnlyWhenATrackPieceChanged) {
    BuilderSceneView* view = OpenBuilder(100);
    ASSERT_NE(view, nullptr);
    BuilderModeContext* context = view->GetBuilderModeContext();
    // The drop handler is called on the play state itself in the cases below, so the concrete type
    // is needed. The null check also proves that 100 frames really ended in PLAY.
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
    // The cases share one start piece and run in this order. The drop in the second case follows
    // the selection of the first with no movement between them, so the record stays. The move case
    // selects the piece again, shifts it by 20 on x and then drops it, so the record goes. The
    // manual deletion is only announced through its event, and the test itself destroys nothing.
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
        // Every case starts with a record in place, because a case that drops the results would
        // leave nothing for the next one to keep or lose. The content is an empty object, as just
        // its presence is asked for.
        saves.Save(key, std::string("{}"));
        c.act();
        EXPECT_EQ(RaceResults::HasRecord(view->GetStage()->StageId()), c.kept);
    }
    // The save manager is a singleton, so the key is taken out whatever the last case did to it,
    // and no later test finds a result for this stage.
    saves.Remove(key);
}

// The choices are delivered straight to a recording stage that stands in for the scene's own, so
// the state's reactions can be read as a list of action names without a popup or another scene
// opening.
TEST_F(BuilderSceneTest, EachExitChoiceOfTheRacingSelectionActsOnce) {
    BuilderSceneView* view = OpenBuilder(100);
    ASSERT_NE(view, nullptr);
    BuilderModeContext* context = view->GetBuilderModeContext();
    auto recording = std::make_shared<ModeStageTesting::RecordingModeStage>("track-7");
    ModeStageTesting::RecordingModeStage& stage = *recording;
    // The swap has to come before RACING_SELECTION is first entered below, since that entry is
    // what must send its action to the recorder and listen to the recorder's focus event. The
    // local pointer keeps the recorder alive for the whole test.
    RacingServices::Set<IModeStage>(recording);
    struct Case {
        const char* what;
        ParameterDictionary answer;
        std::vector<std::string> actions;
        const char* stateAfter;
    };
    // Choice 1 asks for the single-player car selection and choice 2 for the multiplayer one, both
    // without leaving the state. Choice 0 asks for nothing and returns to PLAY. A value outside
    // these, such as 5, or a dictionary without the choice key, changes nothing.
    const std::vector<Case> cases = {
        {"one player", {{"RACING_SELECTION_EXIT_CHOICE", 1}}, {"GO_TO_CAR_SELECTION"}, "RACING_SELECTION"},
        {"two players", {{"RACING_SELECTION_EXIT_CHOICE", 2}}, {"GO_TO_CAR_SELECTION_MULTIPLAYER"}, "RACING_SELECTION"},
        {"back", {{"RACING_SELECTION_EXIT_CHOICE", 0}}, {}, "PLAY"},
        {"no such choice", {{"RACING_SELECTION_EXIT_CHOICE", 5}}, {}, "RACING_SELECTION"},
        {"another popup's answer", {{"MapNameParameter", std::string("X")}}, {}, "RACING_SELECTION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Four of the five cases end while still in RACING_SELECTION. Passing through PLAY first
        // makes each case a fresh entry, which opens the popup again and is ready for one new
        // answer.
        context->SetState(eBuilderModeStateID::PLAY);
        context->SetState(eBuilderModeStateID::RACING_SELECTION);
        ASSERT_EQ(stage.ActionKeys(), (std::vector<std::string>{"GO_TO_RACING_SELECTION_POPUP (popup)"}));
        // The popup request made on entry is cleared here, so the list compared below holds just
        // what the answer caused.
        stage.actions.clear();
        stage.focusGain.Invoke(c.answer);
        // The second delivery must add nothing. For choice 1 the list stays at one
        // GO_TO_CAR_SELECTION, where a state still listening would make it two.
        stage.focusGain.Invoke(c.answer);  // the same answer delivered again
        EXPECT_EQ(stage.ActionKeys(), c.actions);
        EXPECT_EQ(context->CurrentState()->StateID(), c.stateAfter);
        // Leftover actions would break the next case, whose entry check expects the popup request
        // to be the sole item in the list.
        stage.actions.clear();
    }
    EXPECT_EQ(stage.selected, "track-7");
    context->SetState(eBuilderModeStateID::PLAY);
    context->GetState("RACING_SELECTION")->CleanUp();   // leaves the recording stage's event
    // The order of this clean-up matters: the state lets go of the recorder's event while the
    // recorder is still the registered stage, and only then does the scene's stage take the
    // service back. The teardown then meets the stage that belongs to the scene.
    RacingServices::Set<IModeStage>(view->GetStage());  // the scene's own stage again
}

}  // namespace

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

using ScreenFingers::TopViewKey;

// Adds saved-track records to the builder fixture and a common way into SAVE_MAP. The two pointers
// remember the open builder between calls, so a test with several cases can enter the state
// repeatedly in one scene. A null view means that no builder has been opened yet or that a test
// has left it.
class BuilderSaveMapTest : public BuilderSceneTest {
protected:
    void SetUp() override {
        BuilderSceneTest::SetUp();
        // The records are handed over after the base set-up has brought the engine up and before a
        // test opens the builder, so the stage finds them from its first frame.
        GameStatus::Instance()->SetStageDataManager(std::make_shared<Grids::StageDataManager>());
    }
    void TearDown() override {
        // The status object goes before the base teardown, while the engine that owns its game
        // object is still up. The null question is asked first so that the teardown does not
        // request an instance that no longer exists.
        if (!GameStatus::IsInstanceNull()) Engine::Object::DestroyImmediate(GameStatus::Instance()->gameObject());
        BuilderSceneTest::TearDown();
    }
    /// The builder in PLAY, left by the race button into SAVE_MAP.
    BuilderModeSaveMapState* EnterSaveMap(const std::string& payoffKey) {
        // Only the first call opens the builder. A second call in the same test, as in the
        // missing-payoff cases, enters SAVE_MAP again in the scene that is already running.
        if (m_View == nullptr) m_View = OpenBuilder(100);
        if (m_View == nullptr) return nullptr;
        m_Context = m_View->GetBuilderModeContext();
        auto* save = dynamic_cast<BuilderModeSaveMapState*>(m_Context->GetState("SAVE_MAP"));
        if (save == nullptr) return nullptr;
        // The key has to be set before the state is entered, because the frames that follow the
        // entry already load the payoff or report it missing. The tapped button is set beforehand
        // for the same reason: it decides where the state leads when it ends.
        save->SetPayoffKey(payoffKey);
        m_Context->SetLastBuilderModeSelectedButton(BuilderModeContext::eLastBuilderModeSelectedButton::RACE_BUTTON);
        m_Context->SetState(eBuilderModeStateID::SAVE_MAP);
        Frames(10);
        return save;
    }
    BuilderSceneView* m_View = nullptr;
    BuilderModeContext* m_Context = nullptr;
};

// Follows the whole path of an unnamed track: SAVE_MAP, payoff, name popup, save, title, race
// selection and back to PLAY. Each step relies on the view or state that the one before left on
// top, so the order cannot be changed.
TEST_F(BuilderSaveMapTest, ANewTrackIsNamedThroughThePopupSavedShownAndRaced) {
    Engine::ScopedLogCapture log;
    BuilderModeSaveMapState* save = EnterSaveMap(std::string(BuilderModeSaveMapState::BUILDER_PAYOFF_ID));
    ASSERT_NE(save, nullptr);
    ASSERT_NE(save->Payoff(), nullptr) << "the payoff loaded and was instantiated";
    ASSERT_EQ(TopViewKey(), "MAP_NAME_POPUP") << "the payoff's arrival opened the popup";
    EXPECT_TRUE(save->IsWaitingForMapName());
    EXPECT_TRUE(m_Context->MapName().empty()) << "nothing is saved before the name is chosen";

    auto* popup = dynamic_cast<BuilderModeMapNamePopupView*>(FlowManager::Instance()->CurrentView());
    ASSERT_NE(popup, nullptr);
    // This takes the first button found below the popup, which is the one that saves. If another
    // button were placed ahead of it in the popup's hierarchy, the test would press that one.
    auto* saveButton = popup->GetComponentInChildren<Tamsel::UI::UIButton>();
    ASSERT_NE(saveButton, nullptr);
    // The name is set by hand so that the three words expected below do not depend on what the
    // reels stopped at.
    popup->SetCurrentName("Big Rocket Loop");
    saveButton->OnButtonFire();
    Frames(5);
    EXPECT_EQ(TopViewKey(), "BUILDER_SCENE");
    EXPECT_EQ(m_Context->MapName(), "Big Rocket Loop");
    const Grids::StageDataManager* records = m_View->GetStage()->StageRecords();
    ASSERT_NE(records, nullptr);
    // The record is looked up in the stage's own records by its id, which shows that the name was
    // written to the saved data and not just kept in the context.
    const Grids::StageData* data = records->GetDataById(m_View->GetStage()->StageId());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->StageName, "Big_Rocket_Loop") << "saved under the chosen name, spaces kept as '_'";
    EXPECT_TRUE(save->IsShowingNamePayoff());
    EXPECT_EQ(save->Payoff()->FirstWord(), "Big");
    EXPECT_EQ(save->Payoff()->MiddleWord(), "Rocket");
    EXPECT_EQ(save->Payoff()->LastWord(), "Loop");
    EXPECT_TRUE(Tamsel::Input::TouchManager::Instance()->IsHandlingTouches());

    // Skipping stands in for the title animation running to its end. The test of the high-tier
    // payoff waits for that end instead.
    save->SkipPayoff();
    ASSERT_NE(m_Context->CurrentState(), nullptr);
    EXPECT_EQ(m_Context->CurrentState()->StateID(), "RACING_SELECTION") << "the race button leads on to the race";
    Frames(5);
    EXPECT_EQ(TopViewKey(), "BUILDER_MODE_RACE_SELECTION_POPUP");

    // The popup is closed with choice 0, its way back, so the machine returns to PLAY and the
    // saved track is not raced.
    FlowManager::Instance()->TriggerAction("CLOSE", ParameterDictionary{{"RACING_SELECTION_EXIT_CHOICE", 0}});
    Frames(5);
    ASSERT_NE(m_Context->CurrentState(), nullptr);
    EXPECT_EQ(m_Context->CurrentState()->StateID(), "PLAY");
    EXPECT_EQ(save->Payoff(), nullptr) << "back to building releases the payoff";
    EXPECT_FALSE(log->Contains("is left out")) << "the payoff was there";
}

TEST_F(BuilderSaveMapTest, ThePopupsOpeningShowsTheReelsWhoseSpinFiresTheRocketsUntilItsEnd) {
    Engine::ScopedLogCapture log;
    ASSERT_NE(EnterSaveMap(std::string(BuilderModeSaveMapState::BUILDER_PAYOFF_ID)), nullptr);
    ASSERT_EQ(TopViewKey(), "MAP_NAME_POPUP");
    auto* popup = dynamic_cast<BuilderModeMapNamePopupView*>(FlowManager::Instance()->CurrentView());
    ASSERT_NE(popup, nullptr);
    // The animator and the rocket are found by node name, so renaming TrackName or RocketFireLeft
    // in the popup's document means changing the names here as well.
    auto* animator = popup->transform()->Find("TrackName")->gameObject()->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    Engine::GameObject* rocket = popup->transform()->Find("RocketFireLeft")->gameObject();
    auto* machine = popup->GetComponentInChildren<SlotMachine::NameSlotMachine>();
    ASSERT_NE(machine, nullptr);

    Frames(10);  // the opening's event shows the reels, whose first spin starts at once
    // The animator is read on three layers in this test: layer 0 for the popup's opening and
    // closing, layer 1 for the shine of the text and layer 2 for the spin button. A state has to
    // be asked for on its own layer.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_TRUE(machine->IsSpinning());
    EXPECT_TRUE(rocket->activeSelf()) << "the spin fires the rockets";
    EXPECT_TRUE(rocket->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Active"));

    // The length of a spin is not fixed here, so the loop runs until the reels stop. The limit of
    // 900 frames turns a spin that never ends into a failed assertion instead of a hanging test.
    for (int i = 0; i < 900 && machine->IsSpinning(); ++i) Frame();
    ASSERT_FALSE(machine->IsSpinning());
    EXPECT_FALSE(machine->FullmapName().empty());
    Frames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(2).IsName("SpinButton_Open"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("TextShine"));
    Frames(30);  // the rockets' down animation at four times its speed
    EXPECT_FALSE(rocket->activeSelf()) << "the down animation's end puts the rockets out";

    popup->GetComponentInChildren<Tamsel::UI::UIButton>()->OnButtonFire();
    // Either outcome is accepted: the closing animation has begun, or the popup has already left
    // the top of the flow. The 30 frames after it settle the matter, since by then it must be
    // gone.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Close") || TopViewKey() != "MAP_NAME_POPUP");
    Frames(30);
    EXPECT_NE(TopViewKey(), "MAP_NAME_POPUP");
    // Read at the end so that it covers the clip events of the opening, the spin, the rockets and
    // the closing together.
    EXPECT_FALSE(log->Contains("has no receiver")) << "every clip event reaches its listener";
}

TEST_F(BuilderSaveMapTest, AHighTierPayoffFliesTheBlimpAndJetsInThenItsTitleShakesAndEndsTheNaming) {
    Engine::ScopedLogCapture log;
    // The tier is forced before SAVE_MAP is entered, so the payoff is built with its blimp and
    // jets whatever the machine running the test would be rated. It also delays the popup, which
    // is why the builder is still on top after the ten frames of the entry.
    TierManager::SetHighEndBuilderPayoffOn(true);
    BuilderModeSaveMapState* save = EnterSaveMap(std::string(BuilderModeSaveMapState::BUILDER_PAYOFF_ID));
    ASSERT_NE(save, nullptr);
    BuilderModePayoff* payoff = save->Payoff();
    ASSERT_NE(payoff, nullptr);
    EXPECT_EQ(TopViewKey(), "BUILDER_SCENE") << "the blimp is still flying in";
    // The sizes must agree before the loop, because each jet is compared with the anchor of the
    // same index.
    ASSERT_EQ(payoff->Jets().size(), payoff->m_JetAnchors.size());
    for (std::size_t i = 0; i < payoff->Jets().size(); ++i) {
        Engine::GameObject* jet = payoff->Jets()[i].get();
        ASSERT_NE(jet, nullptr);
        EXPECT_EQ(jet->transform()->parent(), payoff->m_JetAnchors[i].m_Anchor.get()) << "one jet an anchor";
        Engine::ParticleSystem* flames = nullptr;
        // Inactive children are searched too, so the flames are found even when their node is
        // switched off. They are told from the jet's other particle systems by name.
        for (auto* system : jet->GetComponentsInChildren<Engine::ParticleSystem>(true))
            if (system->gameObject()->name() == BuilderModePayoff::JET_ADDITIVE_FLAMES) flames = system;
        ASSERT_NE(flames, nullptr);
        // The tint belongs to the anchor and not to the jet, so each jet has to show the colour of
        // the anchor it hangs on. The start colour is a value over time and is read at its
        // beginning.
        EXPECT_EQ(flames->main().startColor.Evaluate(0.0f), payoff->m_JetAnchors[i].m_AdditiveColor);
    }
    ASSERT_NE(payoff->Blimp(), nullptr);
    EXPECT_EQ(payoff->Blimp()->transform()->parent(), payoff->m_BlimpObject->transform());
    Frames(180);  // the arrival's end signal
    ASSERT_EQ(TopViewKey(), "MAP_NAME_POPUP");
    StageLight* light = RacingServices::Get<VFXHandler>()->GetStageLightManager()->InGameLight();
    ASSERT_NE(light, nullptr);
    // The angle is compared with a small tolerance, because Euler angles are derived from a
    // rotation and seldom come back as the exact number.
    EXPECT_NEAR(light->transform()->localEulerAngles().x, 40.0f, 0.01f) << "the blimp's light";
    auto* popup = dynamic_cast<BuilderModeMapNamePopupView*>(FlowManager::Instance()->CurrentView());
    ASSERT_NE(popup, nullptr);
    popup->SetCurrentName("Rocket");
    popup->GetComponentInChildren<Tamsel::UI::UIButton>()->OnButtonFire();
    Frames(5);
    ASSERT_TRUE(save->IsShowingNamePayoff());
    EXPECT_TRUE(payoff->IsTitleShowing());
    EXPECT_EQ(payoff->FirstWord(), "");
    EXPECT_EQ(payoff->MiddleWord(), "Rocket") << "a one-word name stands in the middle";
    EXPECT_EQ(payoff->m_MiddleWord->CurrentText(), "Rocket");
    // The blimp's node is moved under the title's target position once the naming is confirmed, so
    // from here on its place follows the title and no longer the arrival.
    EXPECT_EQ(payoff->m_BlimpObject->transform()->parent(), payoff->m_MapTitlePayoffBlimpTargetPosition.get());

    Frames(200);  // the title at twice its speed: its two shakes, its cue and its end
    EXPECT_EQ(payoff->CameraShakesTriggered(), 2);
    // The two shakes and the one voice cue are counted after the title has finished, so a cue
    // fired twice would show here as well as a missing one.
    EXPECT_EQ(payoff->CurrentVO(), 1);
    ASSERT_NE(m_Context->CurrentState(), nullptr);
    EXPECT_EQ(m_Context->CurrentState()->StateID(), "RACING_SELECTION") << "the title's end signal ends the naming";
    EXPECT_FALSE(log->Contains("is left out"));
    // The forced tier is a static setting and would carry over into the tests that follow, so an
    // empty value takes it back.
    TierManager::SetHighEndBuilderPayoffOn(std::nullopt);
}

// Covers the state without its show: the popup still has to open and a cancelled naming still has
// to give the builder back in working order. Both cases run in one scene, so the second also
// proves that the first left nothing behind.
TEST_F(BuilderSaveMapTest, AMissingPayoffIsLeftOutAndANamelessCloseCancelsBackToPlay) {
    struct Case {
        const char* what;
        const char* payoffKey;
    };
    // There are two ways for the payoff to be absent. The first key names nothing that can be
    // loaded, while the second loads an object that lacks the payoff component. Both have to end
    // with a null payoff and the same log message.
    const std::vector<Case> cases = {
        {"an asset that does not load", "NoSuchBuilderPayoff"},
        {"an asset without the payoff component", "AssetsLightCrate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own capture. With one shared by both, the message logged in the first
        // case would also satisfy the check in the second.
        Engine::ScopedLogCapture log;
        BuilderModeSaveMapState* save = EnterSaveMap(c.payoffKey);
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(save->Payoff(), nullptr);
        EXPECT_TRUE(log->Contains("is left out")) << "the missing payoff is logged";
        ASSERT_EQ(TopViewKey(), "MAP_NAME_POPUP") << "the popup opened at once";
        auto* popup = FlowManager::Instance()->CurrentView();
        auto* machine = popup != nullptr ? popup->GetComponentInChildren<SlotMachine::NameSlotMachine>() : nullptr;
        // The wait ends at once if there is no slot machine or the reels stand still, and after
        // 900 frames at the latest. It is needed because the popup takes touches only after its
        // first spin.
        for (int i = 0; i < 900 && machine != nullptr && machine->IsSpinning(); ++i) Frame();
        EXPECT_TRUE(Tamsel::Input::TouchManager::Instance()->IsHandlingTouches())
            << "the popup takes touches once its first spin stops";

        // The close carries no parameters at all, and the missing name is what the waiting state
        // takes as a cancellation.
        FlowManager::Instance()->TriggerAction("CLOSE");  // closed without a name
        Frames(5);
        EXPECT_EQ(TopViewKey(), "BUILDER_SCENE");
        ASSERT_NE(m_Context->CurrentState(), nullptr);
        EXPECT_EQ(m_Context->CurrentState()->StateID(), "PLAY") << "SAVE_MAP was cancelled";
        EXPECT_FALSE(save->IsWaitingForMapName());
        EXPECT_TRUE(m_Context->MapName().empty()) << "nothing was saved";
        EXPECT_TRUE(m_Context->GetBuilderModeUIManager()->IsDefaultUIShown());
        // The shared touch manager must be on again as well as the default buttons. With the
        // buttons alone back, the player would see the builder but could not handle the track.
        EXPECT_TRUE(RacingServices::Get<StageTouchManager>()->IsEnabled());
    }
}

// Here the track has its name before SAVE_MAP is entered, so the state needs neither popup nor
// payoff and can finish inside its own entry.
TEST_F(BuilderSaveMapTest, ANamedTrackIsSavedAtOnceAndTheBackButtonLeaves) {
    m_View = OpenBuilder(100);
    ASSERT_NE(m_View, nullptr);
    m_Context = m_View->GetBuilderModeContext();
    Stage* stage = m_View->GetStage();
    Grids::StageDataManager* records = stage->StageRecords();
    ASSERT_NE(records, nullptr) << "the game's saved-track records";
    // This first save gives the track its name. It comes before the action recorder is attached,
    // so it cannot add to the list compared at the end.
    ASSERT_TRUE(m_Context->SaveCurrentGrid(false, "Old Mill", false));
    std::vector<std::string> actions;
    auto record = [&](const std::string& action, const ParameterDictionary&, bool) { actions.push_back(action); };
    stage->OnFlowActionTriggered().Add({&actions, record});
    auto* race = RacingServices::Get<RaceConfigurationManager>();
    ASSERT_NE(race, nullptr);
    // The validity is read before the save and turned round, so the expected flag follows whatever
    // track the scene starts with: a valid race must be stored as not disconnected, an invalid one
    // as disconnected.
    const bool disconnected = !race->IsRaceValid();

    auto* save = dynamic_cast<BuilderModeSaveMapState*>(m_Context->GetState("SAVE_MAP"));
    ASSERT_NE(save, nullptr);
    m_Context->SetLastBuilderModeSelectedButton(BuilderModeContext::eLastBuilderModeSelectedButton::BACK_BUTTON);
    // No frame runs between this call and the checks below, so saving, thumbnails and the back
    // action must all be done within the change of state. That also explains the null current
    // state: SAVE_MAP has ended and leaving the builder names no successor.
    m_Context->SetState(eBuilderModeStateID::SAVE_MAP);
    EXPECT_FALSE(save->ShouldPlayPayoffSequence());
    EXPECT_EQ(save->Payoff(), nullptr) << "no payoff for a named track";
    EXPECT_FALSE(save->IsStateActive()) << "saved at once, the thumbnails taken";
    EXPECT_EQ(m_Context->CurrentState(), nullptr);
    EXPECT_EQ(m_Context->PreviousStateID(), "SAVE_MAP");
    const Grids::StageData* data = records->GetDataById(stage->StageId());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->StageName, "Old_Mill") << "the name is kept";
    EXPECT_EQ(data->HasDisconnectedStartTrack, disconnected);
    EXPECT_EQ(actions, std::vector<std::string>{"CLOSE"}) << "the back action leaves the builder";
    // The recorder writes into a local list, so it has to leave the stage's event before the list
    // goes out of scope.
    stage->OnFlowActionTriggered().Remove({&actions, record});
}

/// Whether the builder's music is playing.
bool BuilderMusicPlays() {
    // Answers false at the first thing that is absent: the manager, a music source, a playing
    // source or a clip. Different music also counts as false, because the clip's name has to be
    // the builder's.
    auto* audio = Tamsel::Audio::AudioManager::Instance();
    const Engine::AudioSource* source = audio != nullptr ? audio->PlayingMusicAudioSource() : nullptr;
    return source != nullptr && source->isPlaying() && source->clip() != nullptr &&
           source->clip()->name() == BuilderSceneView::BUILDER_MUSIC;
}

TEST_F(BuilderSaveMapTest, EachExitChoiceLandsOnceWithTheMusicRule) {
    struct Case {
        int choice;
        const char* view;   // where the flow lands
        const char* state;  // the builder's state when it stays
        bool music;         // the builder music starts again
    };
    // Choice 0 stays in the builder and brings its music back, while 1 and 2 go on to a car
    // selection without it. A null state marks the cases in which the builder is left, so there is
    // no state of its to check.
    const std::vector<Case> cases = {
        {0, "BUILDER_SCENE", "PLAY", true},
        {1, "CAR_SELECTION", nullptr, false},
        {2, "CAR_SELECTION_MULTIPLAYER", nullptr, false},
    };
    m_View = OpenBuilder(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // The builder is reopened only when the case before has left it. The first case uses the
        // view opened above, the second finds it still there because choice 0 stayed, and the
        // third starts from the car selection with a null view and has to come back first.
        if (m_View == nullptr || TopViewKey() != "BUILDER_SCENE") {
            FlowManager::Instance()->TriggerAction("GO_TO_BUILDER_SCENE");
            Frames(100);
            m_View = dynamic_cast<BuilderSceneView*>(FlowManager::Instance()->CurrentView());
            ASSERT_NE(m_View, nullptr);
        }
        BuilderModeContext* context = m_View->GetBuilderModeContext();
        context->SetState(eBuilderModeStateID::RACING_SELECTION);
        Frames(5);
        ASSERT_EQ(TopViewKey(), "BUILDER_MODE_RACE_SELECTION_POPUP");
        // With the music stopped beforehand, a playing source after the close can only have been
        // started by the answer. Without this, music still running from the scene's opening would
        // pass for a restart.
        Tamsel::Audio::AudioManager::Instance()->StopMusic(false);
        FlowManager::Instance()->TriggerAction("CLOSE",
                                               ParameterDictionary{{"RACING_SELECTION_EXIT_CHOICE", c.choice}});
        // The music is read two frames after the close, and the landing only after a further 60,
        // because the change to a car selection needs more time than the answer itself.
        Frames(2);
        EXPECT_EQ(BuilderMusicPlays(), c.music);
        Frames(60);
        EXPECT_EQ(TopViewKey(), c.view);
        if (c.state != nullptr) {
            ASSERT_NE(context->CurrentState(), nullptr);
            EXPECT_EQ(context->CurrentState()->StateID(), c.state);
            continue;
        }
        auto* cars = dynamic_cast<CarSelectionView*>(FlowManager::Instance()->CurrentView());
        ASSERT_NE(cars, nullptr);
        EXPECT_EQ(cars->IsMultiplayer(), c.choice == 2);
        // The flow has moved on to another view, so the remembered pointer must not be used again.
        // The null makes the next case open the builder anew.
        m_View = nullptr;
    }
}

// The builder's own button layer opens the disconnected-track popup on a
// track whose start line leads nowhere; the popup takes the context and the
// tapped button it was given and leaves the track's name aside: after the
// back button on a named track it offers to save and quit, after the race
// button only to go back, and going back leaves the builder in PLAY.
TEST_F(BuilderSaveMapTest, TheButtonLayerOpensTheDisconnectedPopupWithItsContextAndButton) {
    BuilderSceneView* view = OpenBuilder(100);
    ASSERT_NE(view, nullptr);
    BuilderModeContext* context = view->GetBuilderModeContext();
    // The back and race buttons are triggered on the free-play manager, so the concrete type is
    // needed. Going through it tests the decision to open the popup, and not just the popup
    // itself.
    auto* ui = dynamic_cast<FreePlayBuilderModeUIManager*>(context->GetBuilderModeUIManager());
    ASSERT_NE(ui, nullptr);
    // A piece off the start line: the map is not empty and the race not valid.
    auto* node = Engine::GameObject::Create("LoosePiece");
    // The node stays inactive while its components are added, so that it is activated only once
    // the footprint, the item id and the link between the two are in place. Initializing and
    // attaching to a tile come after that.
    node->SetActive(false);
    auto* footprint = node->AddComponent<TrackGrid>();
    footprint->SetFootprint(10, 1, 1, {Tile::ePlacementFlag::NONE});
    auto* piece = node->AddComponent<GridObject>();
    piece->SetItemIDValue("LoosePiece");
    piece->SetTrackGrid(footprint);
    node->SetActive(true);
    piece->Initialize(nullptr, true);
    piece->AttachToTile(RacingServices::Get<Grid>()->GetTileFromIndex(0), false);
    auto record = std::make_shared<Grids::StageData>();
    record->StageId = view->GetStage()->ModeStageId();
    // The name makes this a named track, which the back-button case needs in order to offer saving
    // and quitting. The record is filed under the stage's own id and marked as not empty, to agree
    // with the loose piece placed above.
    record->StageName = "Loop Town";
    record->IsEmpty = false;
    view->GetStage()->StageRecords()->AddOrReplaceData(record);

    using ePreviousTappedButton = BuilderModeUIManager::ePreviousTappedButton;
    struct Case {
        const char* what;
        bool back;
        ePreviousTappedButton tapped;
        bool saveAndQuitShown;
    };
    const Case cases[] = {
        {"the back button on a named track", true, ePreviousTappedButton::BACK, true},
        {"the race button", false, ePreviousTappedButton::RACE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Checked again in each round, since both cases use the same scene and the popup is
        // expected only for a race that is not valid.
        ASSERT_FALSE(RacingServices::Get<RaceConfigurationManager>()->IsRaceValid());
        if (c.back)
            ui->TriggerBackButton();
        else
            ui->TriggerRaceButton();
        Frames(5);
        auto* popup = dynamic_cast<DisconnectedTrackPopupView*>(FlowManager::Instance()->CurrentView());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetBuilderModeContext(), context);
        EXPECT_EQ(popup->PreviousTappedButton(), c.tapped);
        for (const char* name : {"ConfirmButton", "SaveAndQuit"})
            EXPECT_EQ(popup->gameObject()->transform()->Find(name)->gameObject()->activeSelf(), c.saveAndQuitShown)
                << name;
        // The popup's scene goes with it: read it through a handle from here on.
        const Engine::Ref<DisconnectedTrackPopupView> closed(popup);
        popup->OnCancelButtonFired();
        Frames(5);
        EXPECT_EQ(TopViewKey(), "BUILDER_SCENE");
        EXPECT_EQ(context->CurrentState()->StateID(), "PLAY");
        // Either result is right after the close: the handle reads null because the view was
        // destroyed with its scene, or the view still exists but has dropped its context.
        EXPECT_TRUE(closed.get() == nullptr || closed->GetBuilderModeContext() == nullptr)
            << "the closed popup forgets its opener";
    }
    EXPECT_EQ(context->MapName(), "") << "going back saves nothing";
}

// Opens each popup through the flow, presses one of its buttons and reads what the stage's focus
// event then delivers. It covers the popups' side of the exchange, without the button layer or the
// builder's states making the request.
TEST_F(BuilderSaveMapTest, TheTrackPopupsAnswerThroughTheirCloseParameters) {
    BuilderSceneView* view = OpenBuilder(100);
    ASSERT_NE(view, nullptr);
    std::vector<ParameterDictionary> answers;
    auto record = [&](const ParameterDictionary& parameters) { answers.push_back(parameters); };
    view->GetStage()->OnFocusGainActionTriggered().Add({&answers, record});
    int seen = 0;
    auto countSeen = [&](DisconnectedPopupSeenGameEvent&) { ++seen; };
    // This handler sits in a dispatcher shared by the whole program and refers to a local counter,
    // so it must be removed before the test ends, just like the one on the stage.
    Utilities::GameEventDispatcher::AddEventHandler<DisconnectedPopupSeenGameEvent>({&seen, countSeen});
    using ePreviousTappedButton = BuilderModeUIManager::ePreviousTappedButton;
    struct Case {
        const char* what;
        const char* action;
        ePreviousTappedButton tapped;
        std::function<void(Tamsel::Flow::View*)> press;
        const char* answerKey;  // null: closed without an answer
        bool confirmShown;
    };
    auto confirm = [](Tamsel::Flow::View* v) { dynamic_cast<DisconnectedTrackPopupView*>(v)->OnConfirmButtonFired(); };
    auto cancel = [](Tamsel::Flow::View* v) { dynamic_cast<DisconnectedTrackPopupView*>(v)->OnCancelButtonFired(); };
    // Agreeing is answered with a true value under the popup's own key. Declining adds no key at
    // all instead of a false one, so a receiver has to treat an absent key as a no. The tapped
    // button also decides whether the confirm button is offered: after BACK it is, after RACE it
    // is not.
    const std::vector<Case> cases = {
        {"save and quit after back", "GO_TO_DISCONNECTED_TRACK_POPUP", ePreviousTappedButton::BACK, confirm,
         "POPUP_WAS_CONFIRMED_KEY", true},
        {"back to building after back", "GO_TO_DISCONNECTED_TRACK_POPUP", ePreviousTappedButton::BACK, cancel, nullptr,
         true},
        {"after race only cancel", "GO_TO_DISCONNECTED_TRACK_POPUP", ePreviousTappedButton::RACE, cancel, nullptr,
         false},
        {"delete yes", "GO_TO_DELETE_TRACK_POPUP", ePreviousTappedButton::NONE,
         [](Tamsel::Flow::View* v) { dynamic_cast<DeleteTrackPopupView*>(v)->OnYesButtonFired(); }, "DeleteConfirmed",
         true},
        {"delete no", "GO_TO_DELETE_TRACK_POPUP", ePreviousTappedButton::NONE,
         [](Tamsel::Flow::View* v) { dynamic_cast<DeleteTrackPopupView*>(v)->OnNoButtonFired(); }, nullptr, true},
    };
    int disconnectedShown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers.clear();
        // The same two parameters are sent to both kinds of popup. The delete cases pass NONE as
        // the tapped button, as they do not depend on it.
        ParameterDictionary open{{"BuilderModeContext", view->GetBuilderModeContext()},
                                 {"PreviousTappedButton", c.tapped}};
        FlowManager::Instance()->TriggerAction(c.action, open);
        Frames(5);
        Tamsel::Flow::View* popup = FlowManager::Instance()->CurrentView();
        ASSERT_NE(popup, nullptr);
        // The delete popup fails this cast, so it is neither counted nor asked for a confirm
        // button. Of the five cases, three come through here, and the seen event must therefore
        // have been raised three times in the end.
        if (auto* disconnected = dynamic_cast<DisconnectedTrackPopupView*>(popup)) {
            ++disconnectedShown;
            EXPECT_EQ(disconnected->GetBuilderModeContext(), view->GetBuilderModeContext());
            const Engine::GameObject* confirmNode =
                popup->gameObject()->transform()->Find("ConfirmButton")->gameObject();
            EXPECT_EQ(confirmNode->activeSelf(), c.confirmShown);
        }
        c.press(popup);
        Frames(5);
        EXPECT_EQ(TopViewKey(), "BUILDER_SCENE");
        // The list was emptied at the start of the case, so its size counts this close alone. The
        // size must be certain before the first answer is read below.
        ASSERT_EQ(answers.size(), 1u) << "one close, one answer";
        if (c.answerKey == nullptr) {
            EXPECT_FALSE(answers[0].contains("POPUP_WAS_CONFIRMED_KEY"));
            EXPECT_FALSE(answers[0].contains("DeleteConfirmed"));
        } else {
            // The lookup gives a pointer, so an answer missing from the dictionary shows as null
            // and is told apart from one that is present but false.
            const bool* answer = Tamsel::Flow::FindParameter<bool>(answers[0], c.answerKey);
            ASSERT_NE(answer, nullptr);
            EXPECT_TRUE(*answer);
        }
    }
    EXPECT_EQ(seen, disconnectedShown) << "each showing is announced once";
    Utilities::GameEventDispatcher::RemoveEventHandler<DisconnectedPopupSeenGameEvent>({&seen, countSeen});
    view->GetStage()->OnFocusGainActionTriggered().Remove({&answers, record});
}

// The popup is opened by the flow action alone, with the builder's machine still in PLAY, so what
// is seen here is the popup's own showing, idling and hiding.
TEST_F(BuilderSceneTest, TheRacingSelectionPopupPlaysItsSequencesAndItsBackButtonClosesAtTheHidesEnd) {
    ASSERT_NE(OpenBuilder(100), nullptr);
    FlowManager::Instance()->TriggerAction("GO_TO_RACING_SELECTION_POPUP");
    Frames(30);
    auto* popup = dynamic_cast<BuilderModeRacingSelectionPopupView*>(FlowManager::Instance()->CurrentView());
    ASSERT_NE(popup, nullptr);
    RaceModeSelectionUIHandler* handler = popup->UIHandler();
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(handler->IsShowing());
    EXPECT_EQ(handler->SmashSoundsPlayed(), 1) << "0.2 s after the show";
    std::map<std::string, Tamsel::UI::UIButton*> buttons;
    // The buttons are gathered by node name, with inactive ones included. Should two share a name,
    // the later one found would take the place of the earlier.
    for (auto* button : popup->GetComponentsInChildren<Tamsel::UI::UIButton>(true))
        buttons[button->gameObject()->name()] = button;
    // The names are tested with count before they are used as an index, because indexing a map
    // with an unknown name would insert a null button and the next line would follow it.
    ASSERT_TRUE(buttons.count("SinglePlayerButton") && buttons.count("MultiplayerButton") && buttons.count("Button"));
    EXPECT_FLOAT_EQ(buttons["SinglePlayerButton"]->transform()->localScale().x, 1.0f) << "the show grew the buttons";
    auto* big = dynamic_cast<RaceModeSelectionUIButton*>(buttons["MultiplayerButton"]);
    ASSERT_NE(big, nullptr) << "the big buttons press down";
    Engine::Transform* sheen = nullptr;
    for (auto* node : popup->GetComponentsInChildren<Engine::Transform>(true))
        if (node->gameObject()->name() == "Sheen") sheen = node;
    ASSERT_NE(sheen, nullptr);
    // The number is copied before the ten frames run. Only a difference is asked for, since the
    // distance the sheen has travelled depends on where its loop happens to be.
    const float before = sheen->localPosition().x;
    Frames(10);
    EXPECT_NE(sheen->localPosition().x, before) << "the idle sequence moves the sheen";

    // The node simply called Button is the way back. Five frames later the popup must still be on
    // top, and after 30 more it must be gone, which together place the closing at the end of the
    // hide and not at the press.
    buttons["Button"]->OnButtonFire();
    Frames(5);
    EXPECT_EQ(TopViewKey(), "BUILDER_MODE_RACE_SELECTION_POPUP") << "the hide sequence runs first";
    Frames(30);
    EXPECT_EQ(TopViewKey(), "BUILDER_SCENE") << "its end closed the popup with BACK";
}

// Hints are triggered by hand here, so the choice between them is tested without the countdown.
// The origin of the tap hint shows which tab was chosen, and an unchanged origin shows that no tap
// was given.
TEST_F(BuilderSceneTest, InactivityHintsTapTheDecorationsThenTheTerrainsTabAndAnInvalidRaceDragsInstead) {
    BuilderSceneView* view = OpenBuilder(10);
    ASSERT_NE(view, nullptr);
    Frames(90);  // into PLAY with the default tray open
    BuilderModeContext* context = view->GetBuilderModeContext();
    ASSERT_NE(context, nullptr);
    HintManager* hints = context->GetHintManager();
    ASSERT_NE(hints, nullptr) << "the builder scene holds its hand hints";
    ASSERT_NE(hints->GetTapHint(), nullptr);
    GridTrayController* tray = context->GetGridTrayController();
    ASSERT_EQ(tray->GetTrayType(), GridTray::eGridTrayType::BASIC_GRID_OBJECTS);
    const TrayTabPanel* tabs = tray->GetTrayTabPanel();
    ASSERT_NE(tabs, nullptr);
    auto* race = RacingServices::Get<RaceConfigurationManager>();
    ASSERT_NE(race, nullptr);

    // The validity is set directly on the race manager, which avoids having to build a valid or a
    // broken track for each half of the test.
    race->SetRaceValid(true);
    // Three triggers in a row must alternate: decorations, terrains, then decorations again. The
    // third round proves that the choice returns to the first tab and does not stay on the second.
    for (const GridTray::eGridTrayType tab : {GridTray::eGridTrayType::DECORATIONS, GridTray::eGridTrayType::TERRAINS,
                                              GridTray::eGridTrayType::DECORATIONS}) {
        SCOPED_TRACE(static_cast<int>(tab));
        const Engine::Transform* icon = tabs->GetTrayTabButtonIconTransform(tab);
        ASSERT_NE(icon, nullptr);
        hints->TriggerHint();
        EXPECT_EQ(hints->GetTapHint()->OriginPosition(), icon->position()) << "the tap hint points at the tab";
    }

    race->SetRaceValid(false);
    hints->GetTapHint()->StopHint();
    // The last position is copied after the hint has been stopped, so it is a fixed reference for
    // both checks that follow. It stays on the decorations tab of the third round.
    const Engine::Vector3 lastTap = hints->GetTapHint()->OriginPosition();
    hints->TriggerHint();
    EXPECT_EQ(hints->GetTapHint()->OriginPosition(), lastTap) << "no tab tap on an invalid race with the basic tray";
    // The race is made valid again in the next line, so that switched-off tap hints are the one
    // thing left that can keep the tap away.
    hints->SetDisableTapHints(true);
    race->SetRaceValid(true);
    hints->TriggerHint();
    EXPECT_EQ(hints->GetTapHint()->OriginPosition(), lastTap) << "tap hints off: the drag hint's turn";
}

TEST_F(BuilderSceneTest, TheInactivityCountdownRunsOnlyOnceStartedAndRespectsThePause) {
    BuilderSceneView* view = OpenBuilder(10);
    ASSERT_NE(view, nullptr);
    Frames(90);  // into PLAY with the default tray open
    BuilderModeContext* context = view->GetBuilderModeContext();
    ASSERT_NE(context, nullptr);
    HintManager* hints = context->GetHintManager();
    ASSERT_NE(hints, nullptr);
    EXPECT_FALSE(hints->InactivityTimer().IsStarted()) << "nothing starts it in free play";
    // Three starts in a row must leave one full duration on the timer, so repeated calls do not
    // pile up and no time has passed yet.
    for (int i = 0; i < 3; ++i) hints->StartInactivityTimer();
    EXPECT_FLOAT_EQ(hints->InactivityTimer().TimeLeft(), HintManager::INACTIVITY_DURATION);
    context->UpdateContext(2.0f);
    EXPECT_FLOAT_EQ(hints->InactivityTimer().TimeLeft(), HintManager::INACTIVITY_DURATION - 2.0f);
    // The two seconds already counted are not carried over. After the stop and the pause, a step
    // of one second leaves the full duration less 1, where a countdown resumed from its old place
    // would show the full duration less 3.
    hints->StopInactivityTimer(true);
    hints->PauseManager();
    context->UpdateContext(1.0f);
    EXPECT_TRUE(hints->InactivityTimer().IsStarted()) << "a paused countdown resumes from its full length";
    EXPECT_FLOAT_EQ(hints->InactivityTimer().TimeLeft(), HintManager::INACTIVITY_DURATION - 1.0f);
    hints->StopInactivityTimer(true);
}

// Shares one helper, which runs 10 frames for the opening and 90 for the intro. It hands the view
// back through its parameter and returns the context only when the machine is really in PLAY. The
// view can therefore be set while the returned context is null, so callers have to test the
// context.
class BuilderPlayTest : public BuilderSceneTest {
protected:
    /// The builder opened and run into PLAY, or null.
    FreePlayBuilderModeContext* OpenIntoPlay(BuilderSceneView*& view) {
        view = OpenBuilder(10);
        if (view == nullptr) return nullptr;
        Frames(90);
        auto* context = dynamic_cast<FreePlayBuilderModeContext*>(view->GetBuilderModeContext());
        return context != nullptr && context->CurrentState()->StateID() == "PLAY" ? context : nullptr;
    }
};

// Time is given to the context in chosen steps, so the moments can be worked out against a delay
// of 15 seconds. The onboarding, the current state, a finger on the screen and a popup are each
// shown to hold the count back before it is finally allowed to run out.
TEST_F(BuilderPlayTest, AnUntouchedBuilderTurnsToTheTrackCameraOnlyWithItsOwnViewOnTop) {
    BuilderSceneView* view = nullptr;
    FreePlayBuilderModeContext* context = OpenIntoPlay(view);
    ASSERT_NE(context, nullptr);
    auto ftuxService = std::make_shared<FTUXController>();  // the game's start-up registers it
    RacingServices::Set(ftuxService);
    FTUXController* ftux = ftuxService.get();
    // Held by reference, so the same name shows the timer's state after each of the steps below.
    const ManualUpdateTimer& timer = context->GetTrackBeautyShotHandler().Timer();
    auto* touches = Tamsel::Input::TouchManager::Instance();

    ftux->SkipToFtuxStep(Ftux::eFtuxStepsType::BUILDER_MODE_BASIC_TRACKS_TAB);
    // A step of 15.5 seconds is longer than the whole delay, so a running timer would have fired.
    // That the state is still PLAY shows that the unfinished onboarding prevents it.
    context->UpdateContext(15.5f);
    EXPECT_EQ(context->CurrentState()->StateID(), "PLAY") << "never before the onboarding is completed";

    ftux->SkipToFtuxStep(Ftux::eFtuxStepsType::FTUX_COMPLETED);
    context->SetState(eBuilderModeStateID::TRACK_CAMERA);
    EXPECT_FALSE(timer.IsStarted()) << "outside the building states it stops";
    context->SetState(eBuilderModeStateID::PLAY);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), TrackBeautyShotHandler::BEAUTY_SHOT_DELAY) << "re-armed on coming back";
    // Ten of the 15 seconds are used up here. The change to painting must then still show 5,
    // whereas a restart would show the full 15.
    context->UpdateContext(10.0f);
    context->SetState(eBuilderModeStateID::PAINTING);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 5.0f) << "painting keeps the count";
    context->SetState(eBuilderModeStateID::PLAY);
    // The touch events are raised directly on the touch manager with empty data, so no simulated
    // finger can meet a button or a track piece on the way.
    touches->OnTouchBegan.Invoke({});
    EXPECT_FALSE(timer.IsStarted()) << "a touch stops the count";
    // Twenty seconds pass while the finger is down. This is more than the delay, yet nothing may
    // fire, because the touch has stopped the timer and not merely postponed it.
    context->UpdateContext(20.0f);
    touches->OnTouchEnded.Invoke({});
    EXPECT_FLOAT_EQ(timer.TimeLeft(), TrackBeautyShotHandler::BEAUTY_SHOT_DELAY) << "the last finger restarts it";

    // The popup is loaded additively, so the builder's scene stays in memory under it and its
    // context can still be stepped while another view is on top.
    FlowManager::Instance()->TriggerAction("GO_TO_MAP_NAME_POPUP", nullptr, {}, Engine::LoadSceneMode::Additive);
    Frames(5);
    ASSERT_NE(FlowManager::Instance()->CurrentView(), view);
    context->UpdateContext(20.0f);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), TrackBeautyShotHandler::BEAUTY_SHOT_DELAY) << "a popup holds the full count";
    EXPECT_EQ(context->CurrentState()->StateID(), "PLAY");
    FlowManager::Instance()->TriggerAction("CLOSE");
    Frames(5);
    ASSERT_EQ(FlowManager::Instance()->CurrentView(), view);

    // Fourteen seconds leave one on the timer, so the state must not change yet. The next step of
    // 1.5 passes the end and turns to the track camera, which fixes the moment to within those two
    // steps.
    context->UpdateContext(14.0f);
    EXPECT_EQ(context->CurrentState()->StateID(), "PLAY");
    context->UpdateContext(1.5f);
    EXPECT_EQ(context->CurrentState()->StateID(), "TRACK_CAMERA");
    EXPECT_FALSE(timer.IsStarted()) << "it fires once per arming";
    // The service was registered by this test and not by the fixture, so the test takes it out
    // again. Otherwise the onboarding controller would stay registered for whatever runs next.
    RacingServices::Remove<FTUXController>();
}

// The references checked here are filled from the scene's document, so a node that is renamed or
// removed there shows up as a null field and not first as a control that does nothing in the game.
TEST_F(BuilderPlayTest, TheCarAndPaintingStatesFindTheirNodesInTheShippedScene) {
    BuilderSceneView* view = nullptr;
    FreePlayBuilderModeContext* context = OpenIntoPlay(view);
    ASSERT_NE(context, nullptr);

    context->SetState(eBuilderModeStateID::CAR_TRAY);
    auto* tray = dynamic_cast<BuilderModeCarTrayState*>(context->CurrentState());
    ASSERT_NE(tray, nullptr);
    EXPECT_NE(tray->m_CameraModePanel.get(), nullptr);
    EXPECT_NE(tray->m_CarCameraModeButton.get(), nullptr);

    context->SetState(eBuilderModeStateID::CAR_CAMERA);
    EXPECT_EQ(context->CurrentState()->StateID(), "CAR_TRAY") << "no car on the track: straight back";
    // The state is fetched by its id, because the machine has already returned to CAR_TRAY and the
    // current state is no longer the car camera. Its nodes must have been found even though it
    // could not stay.
    auto* carCamera = dynamic_cast<BuilderModeCarCameraState*>(context->GetState("CAR_CAMERA"));
    ASSERT_NE(carCamera, nullptr);
    EXPECT_NE(carCamera->m_VirtualCamera.get(), nullptr);
    EXPECT_NE(carCamera->m_CameraModeTouchhandler.get(), nullptr);
    EXPECT_NE(carCamera->m_CurrentCarControlsPanel.get(), nullptr);
    EXPECT_NE(carCamera->m_LeftArrowButton.get(), nullptr);
    EXPECT_NE(carCamera->m_RightArrowButton.get(), nullptr);
    EXPECT_NE(carCamera->m_CurrentCarSprite.get(), nullptr);
    EXPECT_NE(carCamera->m_CameraRotationAnchor.get(), nullptr);
    EXPECT_NE(carCamera->m_CarCameraGhostingHandler.get(), nullptr);

    context->SetState(eBuilderModeStateID::PAINTING);
    // This has to be certain first, since the arrows further down are expected to be visible only
    // because painting is the current state.
    ASSERT_EQ(context->CurrentState()->StateID(), "PAINTING");
    const BuilderModeUIManager* ui = context->GetBuilderModeUIManager();
    ASSERT_NE(ui, nullptr);
    const DPadManager* dpad = ui->m_DPadManager.get();
    ASSERT_NE(dpad, nullptr);
    EXPECT_NE(dpad->m_LeftButton.get(), nullptr);
    EXPECT_NE(dpad->m_RightButton.get(), nullptr);
    EXPECT_NE(dpad->m_RightButtonPhoneAnchor.get(), nullptr);
    EXPECT_NE(dpad->m_RightButtonTabletAnchor.get(), nullptr);
    EXPECT_TRUE(dpad->gameObject()->activeSelf()) << "painting shows the arrows";
    const BrushSizeManager* brush = ui->m_BrushSizeManager.get();
    ASSERT_NE(brush, nullptr);
    EXPECT_NE(brush->m_BrushSizeButton.get(), nullptr);
    EXPECT_NE(brush->m_Text.get(), nullptr);
    const CarSlotsBar* slots = ui->m_CarSlotsBar.get();
    ASSERT_NE(slots, nullptr);
    // An empty bar would let the loop below pass without checking a single slot, so at least one
    // is demanded first.
    ASSERT_FALSE(slots->m_CarSlots.empty());
    for (const auto& slot : slots->m_CarSlots) {
        ASSERT_NE(slot.get(), nullptr);
        EXPECT_NE(slot->BoxCollider(), nullptr);
        EXPECT_NE(slot->m_CarSprite.get(), nullptr);
    }
    context->SetState(eBuilderModeStateID::PLAY);
}

// Follows the theme cards from a pending reveal through its animation, the first tap and a second
// tap to a reveal that is asked for again in vain. Each part depends on what the one before has
// left in the cards and in the saved data.
TEST_F(BuilderPlayTest, TheThemeCardsSwitchTheTrayAndTheirRevealRunsOnceWithItsGodRays) {
    BuilderSceneView* view = nullptr;
    FreePlayBuilderModeContext* context = OpenIntoPlay(view);
    ASSERT_NE(context, nullptr);
    auto* ui = dynamic_cast<FreePlayBuilderModeUIManager*>(context->GetBuilderModeUIManager());
    ASSERT_NE(ui, nullptr);
    ThemeTray* themes = ui->m_ThemeTray.get();
    ASSERT_NE(themes, nullptr);
    EliteUIPanel* panel = ui->m_ThemeTrayPanel.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(context->GetBuilderFtuxContext(), nullptr);
    EXPECT_EQ(context->GetBuilderFtuxContext()->GetThemeTray(), themes) << "the onboarding reaches the same cards";
    const auto* trackCamera = dynamic_cast<BuilderModeTrackCameraState*>(context->GetState("TRACK_CAMERA"));
    ASSERT_NE(trackCamera, nullptr);
    // The track camera state and the UI manager must hold the same panel. With two different ones,
    // one of them would show or hide something that the player does not see.
    EXPECT_EQ(trackCamera->m_ThemeTrayPanel.get(), panel);

    using Theme = ThemeTray::eTrayTheme;
    // The cards are compared by position, so this list fixes their order as well as their number.
    // The sizes are compared first, which keeps the index valid for both lists.
    const std::vector<Theme> expected{Theme::DEFAULT,    Theme::DINO,     Theme::ATLANTIS,     Theme::SKYVANE,
                                      Theme::FROSTLINGS, Theme::QUIVLETS, Theme::KRAGGEN_DROME};
    ASSERT_EQ(themes->Cards().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ThemeTrayCard* card = themes->Cards()[i].get();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->Theme(), expected[i]);
        EXPECT_NE(card->Button(), nullptr);
        EXPECT_NE(card->Background(), nullptr);
        EXPECT_NE(card->Shine(), nullptr);
        EXPECT_NE(card->m_PulsingEffect.get(), nullptr);
        EXPECT_EQ(card->IsNewIconShown(), expected[i] == ThemesAsset::GetLatestTheme()) << "only the newest is badged";
        EXPECT_EQ(card->IsSelected(), expected[i] == Theme::DEFAULT) << "a pending reveal starts on DEFAULT";
    }
    ThemeTrayCard* dino = themes->FtuxCard();
    ASSERT_NE(dino, nullptr);
    EXPECT_EQ(dino->Theme(), Theme::DINO);
    EXPECT_EQ(dino->transform()->localScale().x, 0.0f) << "the first-use card waits hidden at its anchor";
    // The last card is taken as the newest here and further down, so a new theme has to be added
    // at the end of the tray for these checks to hold.
    EXPECT_TRUE(themes->Cards().back()->Shine()->IsRunning()) << "the newest card shines";
    ASSERT_EQ(themes->GodRays().size(), 1u);
    Engine::ParticleSystem* rays = themes->GodRays().front().get();
    ASSERT_NE(rays, nullptr);

    // Counts the calls of the callback given to the reveal. It must reach 1 with the tap on the
    // card, and a later request for the same reveal must not raise it.
    int done = 0;
    themes->TryFTUXForRecentCard(panel, 0.0f, [&done] { ++done; });
    Frames(2);
    EXPECT_TRUE(rays->isPlaying()) << "the card grows out of the god rays";
    // The card stands one unit nearer on z than the god rays, which keeps the rays behind it while
    // it grows.
    EXPECT_NEAR(dino->transform()->position().z, rays->transform()->position().z - 1.0f, 1e-4f);
    Frames(70);
    EXPECT_FALSE(rays->isPlaying()) << "they stop once the card has grown";
    // Together with the frames before, this makes 332 since the reveal began. By then the card is
    // back in the tray at full size, while the others stay disabled until it is tapped.
    Frames(260);
    EXPECT_FLOAT_EQ(dino->transform()->localScale().x, 1.0f) << "back in the tray";
    ThemeTrayCard* newest = themes->Cards().back().get();
    EXPECT_FALSE(newest->Button()->IsEnabled) << "the other cards are greyed and off";
    EXPECT_TRUE(dino->Button()->IsEnabled);

    dino->OnUIButtonFired();
    EXPECT_EQ(context->CurrentTheme(), Theme::DINO) << "the card switches the tray through the context";
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(themes->IsFTUXDone());
    EXPECT_TRUE(newest->Button()->IsEnabled) << "the first tap gives the others back";
    // One channel is enough to see that the grey tint is gone, as a background at its full colour
    // has a blue of 1.
    EXPECT_EQ(newest->Background()->Color().b, 1.0f);

    newest->OnUIButtonFired();
    EXPECT_EQ(context->CurrentTheme(), Theme::KRAGGEN_DROME);
    EXPECT_FALSE(newest->IsNewIconShown()) << "the badge goes with the first tap";
    EXPECT_FALSE(newest->Shine()->IsRunning());
    // The load falls back to false, so a true can only come from what the taps have stored. This
    // saved value is what outlasts the scene.
    EXPECT_TRUE(Tamsel::Saving::SaveManager::Instance()->Load(ThemesAsset::GetThemeSaveKey(), false));
    const int before = done;
    themes->TryFTUXForRecentCard(panel, 0.0f, [&done] { ++done; });
    // The wait of 400 frames is longer than the 332 the first reveal was given, so one that ran a
    // second time would have had time to show itself. The callback count must also stay where it
    // was.
    Frames(400);
    EXPECT_FALSE(rays->isPlaying()) << "the reveal never runs again";
    EXPECT_EQ(done, before);
}

}  // namespace
