// The builder onboarding in the builder scene as the game ships it: the
// chain from the scene, the step moving 70 -> 71 -> 72 -> 80, the tabs
// revealed by their rules, the race button's wait and call to action, the
// saved tab flags, and the short onboarding under the remote skip flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderFtuxBasicTracksTabState.h"
#include "game/builder/BuilderFtuxCarTabState.h"
#include "game/builder/BuilderFtuxContext.h"
#include "game/builder/BuilderFtuxFirstTimeStates.h"
#include "game/builder/BuilderFtuxPropsTerrainTabStates.h"
#include "game/builder/BuilderFtuxState.h"
#include "game/builder/BuilderFtuxStuntTracksTabState.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeRacingSelectionState.h"
#include "game/builder/BuilderModeState.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/FTUXController.h"
#include "game/builder/GridDraggableItemContainer.h"
#include "game/builder/GridItemLoader.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/ManualRotationTutorialContext.h"
#include "game/builder/ManualRotationTutorialStates.h"
#include "game/builder/ThemeTray.h"
#include "game/builder/TrayTab.h"
#include "game/builder/hints/DragHint.h"
#include "game/builder/hints/HintManager.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridPainter.h"
#include "game/grid/Tile.h"
#include "game/menus/FTUXConfiguration.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/tracks/road/GridHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/stage/BuilderSceneFixture.h"

namespace {

using namespace Tamsel::Racing;
using Ftux::eFtuxStepsType;
using eGridTrayType = GridTray::eGridTrayType;

// Opens the real builder scene at a chosen onboarding step and plays the player's part through
// events: race updates with a path of a given length, tray switches and button responses. The
// helpers read back the current state, the visible tabs and panels, the played lines and the saved
// flags.
class BuilderOnboardingTest : public BuilderSceneTesting::BuilderSceneFixture {
protected:
    void SetUp() override {
        BuilderSceneFixture::SetUp();
        ftux = std::make_shared<FTUXController>();
        ftux->Initialize();
        // Registered before a test opens the scene, so the builder finds this controller and the
        // test can read its step afterwards.
        RacingServices::Set<FTUXController>(ftux);
    }

    /// The builder opened from the main menu at `step`, in PLAY.
    BuilderModeContext* Open(eFtuxStepsType step, bool skipFlag = false) {
        // The step and the flag must be in place before the scene opens, because the onboarding
        // picks its first state from them while it opens. STADIUM_TIME, for example, has already
        // become BUILDER_MODE_BASIC_TRACKS_TAB when this returns.
        ftux->SetCurrentFtuxStep(step);
        // The flag is switched on here but not off again, so a test that asks for it clears it
        // itself.
        if (skipFlag) ftux->FtuxConfiguration()->SkipFtux = true;
        BuilderSceneView* view = OpenBuilder(100);
        return view != nullptr ? view->GetBuilderModeContext() : nullptr;
    }
    static BuilderFtuxContext* Onboarding(BuilderModeContext* builder) { return builder->GetBuilderFtuxContext(); }
    static std::string Current(BuilderModeContext* builder) {
        // The onboarding context must exist. A machine without a current state, as after the last
        // state of the chain has ended, reads as "(none)".
        const MachineState* state = Onboarding(builder)->CurrentState();
        return state != nullptr ? state->StateID() : std::string("(none)");
    }
    template <typename T>
    static T* State(BuilderModeContext* builder, const eBuilderFtuxStateID& id) {
        // Gives null when the state under this id is not a T, so a wrong pairing of type and id
        // shows up as a null pointer.
        return dynamic_cast<T*>(Onboarding(builder)->GetState(id.Value()));
    }
    static bool TabShown(BuilderModeContext* builder, eGridTrayType type) {
        // A tab that the panel does not have counts as hidden.
        const TrayTab* tab = builder->GetGridTrayController()->GetTrayTabPanel()->GetTrayTab(type);
        return tab != nullptr && tab->gameObject()->activeSelf();
    }
    static bool PanelShown(const EliteUIPanel* panel) {
        // A panel still sliding in counts as shown, so a check can follow its trigger at once
        // without waiting for the animation.
        return panel != nullptr && (panel->CurrentStatus() == EliteUIPanel::ePanelStatus::SHOWN ||
                                    panel->CurrentStatus() == EliteUIPanel::ePanelStatus::SHOWING);
    }
    /// A race update with `connected` pieces after the start piece.
    static void Connect(int connected, bool valid = true) {
        auto* race = RacingServices::Get<RaceConfigurationManager>();
        auto* manager = RacingServices::Get<GridObjectManager>();
        // Needs a start piece with at least one track piece component on the grid, since the first
        // one is taken unchecked.
        GridObject* start = manager->GetStartPiece();
        auto* piece = dynamic_cast<TrackPieceComponent*>(start->GetTrackPieceComponents(true, false).front());
        auto path = std::make_shared<RacePath>();
        // The start piece takes one entry of its own, so Connect(5) makes a path of 6. The same
        // component fills every entry, because these tests depend on the length of the path and
        // not on its pieces.
        for (int i = 0; i <= connected; ++i) path->TracksInPath().emplace_back(piece);
        race->SetValidRacePath(path);
        race->SetRaceValid(valid);
        // The path and its validity are stored first, since the listeners of this event read them
        // from the manager.
        race->OnRaceConfigurationUpdated().Invoke();
    }
    static int Played(std::string_view name) {
        const auto& played = VOController::PlayedVoiceOvers();
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.Name == name; }));
    }
    /// Frames of the longest step the engine takes (a third of a second).
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 3.0f) + 1, 1.0f / 3.0f); }
    // A key that was not saved reads as false.
    static bool Saved(std::string_view key) { return Tamsel::Saving::SaveManager::Instance()->Load(key, false); }

    std::shared_ptr<FTUXController> ftux;
};

TEST_F(BuilderOnboardingTest, AFirstVisitAtStep70TeachesTheFirstTrackUpToTheSavedMap) {
    // The race updates that follow climb through the thresholds: one connected piece starts the
    // wait, two play the line about connecting, five on a valid race move on to the stunt tab, and
    // ten unlock the car tab.
    BuilderModeContext* builder = Open(eFtuxStepsType::STADIUM_TIME);
    ASSERT_NE(builder, nullptr);
    ASSERT_NE(Onboarding(builder), nullptr) << "the scene sets the onboarding context";
    EXPECT_EQ(ftux->CurrentFtuxStep(), eFtuxStepsType::BUILDER_MODE_BASIC_TRACKS_TAB);
    EXPECT_EQ(Current(builder), "BASIC_TRACKS_TAB");
    EXPECT_TRUE(TabShown(builder, eGridTrayType::BASIC_GRID_OBJECTS));
    for (eGridTrayType hidden :
         {eGridTrayType::EPIC_GRID_OBJECTS, eGridTrayType::DECORATIONS, eGridTrayType::TERRAINS, eGridTrayType::CARS})
        EXPECT_FALSE(TabShown(builder, hidden)) << Engine::EnumToString(hidden);
    BuilderModeUIManager* ui = builder->GetBuilderModeUIManager();
    EXPECT_FALSE(PanelShown(ui->m_RaceButtonPanel.get()));
    EXPECT_FALSE(PanelShown(ui->m_BackButtonPanel.get()));
    EXPECT_EQ(Played("ONBOARDING_FREEBUILDER_INTRO"), 1);
    Frames(60);  // the tray slides in
    const Engine::Transform* hand = builder->GetHintManager()->GetDragHint()->HandHintTransform();
    EXPECT_GT(hand->localScale().x, 0.0f) << "a hand shows where the first piece goes";

    auto* basic = State<BuilderFtuxBasicTracksTabState>(builder, eBuilderFtuxStateID::BASIC_TRACKS_TAB);
    // The race stays invalid for now, so these updates can start the timer and play the line
    // without revealing the race button or moving the step.
    Connect(1, false);
    EXPECT_TRUE(basic->ShowRaceButtonTimer().IsStarted()) << "the first connected piece starts the 30 s wait";
    Connect(2, false);
    EXPECT_EQ(Played("ONBOARDING_FREEBUILDER_CONNECTING_TRACK"), 1);
    // Going up to three and back down meets the count of two a second time, and the line must not
    // be repeated.
    Connect(3, false);
    Connect(2, false);
    EXPECT_EQ(Played("ONBOARDING_FREEBUILDER_CONNECTING_TRACK"), 1) << "once a visit";

    // 31 s become 31 * 3 + 1 = 94 frames of a third of a second, about 31.3 s, just past the wait.
    Seconds(31.0f);  // the 30 s run out on an invalid race
    // The end of the wait gives permission only. The button itself appears with the next update
    // that has a valid race.
    EXPECT_TRUE(basic->AllowToShowRaceButton());
    EXPECT_FALSE(PanelShown(ui->m_RaceButtonPanel.get()));
    Connect(5);
    EXPECT_EQ(ftux->CurrentFtuxStep(), eFtuxStepsType::BUILDER_MODE_STUNT_TRACKS_TAB);
    EXPECT_EQ(Current(builder), "STUNT_TRACKS_TAB");
    EXPECT_TRUE(PanelShown(ui->m_RaceButtonPanel.get())) << "the update after the wait revealed the race button";
    EXPECT_TRUE(TabShown(builder, eGridTrayType::EPIC_GRID_OBJECTS));
    EXPECT_EQ(Played("ONBOARDING_FREEBUILDER_STUNT_TAB_INTRO"), 1);
    EXPECT_TRUE(Onboarding(builder)->RaceButtonCallToActionTimer().IsStarted());

    // Stands for the player's tap on the stunt tab: the first argument is the tray left, the
    // second the tray opened.
    builder->GetGridTrayController()->NotifyTraySwitch(eGridTrayType::BASIC_GRID_OBJECTS,
                                                       eGridTrayType::EPIC_GRID_OBJECTS);
    EXPECT_TRUE(Saved("HasOpenedStuntTabSaveKey"));
    EXPECT_EQ(Played("ONBOARDING_FREEBUILDER_STUNT_TAB_REACTION_SEQUENCE"), 1);
    Connect(10);
    EXPECT_TRUE(Saved("HasUnlockedCarTabSaveKey"));
    EXPECT_EQ(Current(builder), "CAR_TAB");
    EXPECT_TRUE(TabShown(builder, eGridTrayType::CARS));

    MachineState* saveMap = builder->GetState(eBuilderModeStateID::SAVE_MAP.Value());
    // The end of the save-map state is announced directly, without running that state. This is the
    // signal that moves the step on to RACE_MODE.
    saveMap->OnStateEnded().Invoke();
    EXPECT_EQ(ftux->CurrentFtuxStep(), eFtuxStepsType::RACE_MODE);
    auto* selection = dynamic_cast<BuilderModeRacingSelectionState*>(
        builder->GetState(eBuilderModeStateID::RACING_SELECTION.Value()));
    ASSERT_NE(selection, nullptr);
    EXPECT_TRUE(selection->ForceSinglePlayerChoice()) << "the first race is a one-player race";
}

TEST_F(BuilderOnboardingTest, JumpingFromOneToFiveConnectedPiecesSkipsTheArchLine) {
    BuilderModeContext* builder = Open(eFtuxStepsType::STADIUM_TIME);
    ASSERT_NE(builder, nullptr);
    // The line belongs to an update with exactly two connected pieces. Going from one to six
    // passes that count by, so it stays silent, while the step still moves on because the stunt
    // tab's threshold has been reached.
    Connect(1);
    Connect(6);
    EXPECT_EQ(Played("ONBOARDING_FREEBUILDER_CONNECTING_TRACK"), 0);
    EXPECT_EQ(ftux->CurrentFtuxStep(), eFtuxStepsType::BUILDER_MODE_STUNT_TRACKS_TAB);
}

TEST_F(BuilderOnboardingTest, AHeldPieceBlocksTheUnlockChecks) {
    BuilderModeContext* builder = Open(eFtuxStepsType::STADIUM_TIME);
    ASSERT_NE(builder, nullptr);
    GridObject* start = RacingServices::Get<GridObjectManager>()->GetStartPiece();
    // The piece is made the manager's selection and is also told that it is selected, as when a
    // player holds it.
    RacingServices::Get<GridObjectManager>()->ForceSelectedGridObject(start);
    start->OnSelected();
    Connect(6);
    EXPECT_EQ(ftux->CurrentFtuxStep(), eFtuxStepsType::BUILDER_MODE_BASIC_TRACKS_TAB);
    start->OnDeselected();
    // The same update that changed nothing while the piece was held now moves the step, so the
    // held piece alone was the reason.
    Connect(6);
    EXPECT_EQ(ftux->CurrentFtuxStep(), eFtuxStepsType::BUILDER_MODE_STUNT_TRACKS_TAB);
}

TEST_F(BuilderOnboardingTest, TheEntryStepDecidesWhatTheInitializationHides) {
    // One way into the builder and what must hold right after opening. The two hidden flags are
    // separate because step 80 hides the tabs but leaves the back and save-map flow enabled.
    struct Case {
        const char* what;
        eFtuxStepsType step;
        bool skipFlag;
        // The step once the scene is open. Only the entry at step 70 without the skip flag changes
        // it.
        eFtuxStepsType stepAfter;
        bool tabsHidden;
        bool flowButtonsHidden;
    };
    const std::vector<Case> cases = {
        {"step 70", eFtuxStepsType::STADIUM_TIME, false, eFtuxStepsType::BUILDER_MODE_BASIC_TRACKS_TAB, true, true},
        {"step 80", eFtuxStepsType::RACE_MODE, false, eFtuxStepsType::RACE_MODE, true, false},
        {"the skip flag", eFtuxStepsType::STADIUM_TIME, true, eFtuxStepsType::STADIUM_TIME, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuilderModeContext* builder = Open(c.step, c.skipFlag);
        ASSERT_NE(builder, nullptr);
        EXPECT_EQ(ftux->CurrentFtuxStep(), c.stepAfter);
        // The initialization's own decisions, before later states show tabs again by their rules.
        auto* initialization = Onboarding(builder)->GetState(eBuilderFtuxStateID::INITIALIZATION.Value());
        ASSERT_NE(initialization, nullptr);
        auto* ui = dynamic_cast<FreePlayBuilderModeUIManager*>(builder->GetBuilderModeUIManager());
        ASSERT_NE(ui, nullptr);
        // This setting of the UI manager stands for the hidden flow buttons.
        EXPECT_EQ(ui->DisableBackButtonSaveMap(), c.flowButtonsHidden);
        // The terrain tab stands for the hidden tabs. It comes late in the chain, after the car
        // and props tabs, so no later state has shown it again by now.
        EXPECT_EQ(!TabShown(builder, eGridTrayType::TERRAINS), c.tabsHidden);
        // Open does not clear the flag, so it would otherwise carry over into whatever is opened
        // next.
        ftux->FtuxConfiguration()->SkipFtux = false;
    }
}

TEST_F(BuilderOnboardingTest, TheRaceButtonCallToActionAlternatesItsLinesOnEverySecondPulse) {
    BuilderModeContext* builder = Open(eFtuxStepsType::STADIUM_TIME);
    ASSERT_NE(builder, nullptr);
    BuilderFtuxContext* context = Onboarding(builder);
    const std::string a = "ONBOARDING_FREEBUILDER_RACE_BUTTON_CTA_A";
    const std::string b = "ONBOARDING_FREEBUILDER_RACE_BUTTON_CTA_B";
    // The index is the number of pulses so far, and entry 0 is the state before the first. Odd
    // pulses play nothing and leave the last line standing: pulse 2 plays A, pulse 3 keeps it,
    // pulse 4 plays B, pulse 5 keeps it.
    const std::vector<std::string> expected = {"", "", a, a, b, b};  // after each pulse
    // Started directly, so the test need not first reach the state that normally starts it.
    context->StartRaceButtonCTATimer();
    for (std::size_t pulse = 1; pulse < expected.size(); ++pulse) {
        SCOPED_TRACE(pulse);
        // 30 * 3 + 1 = 91 frames last about 30.3 s, so each pass takes in one pulse. Over five
        // passes the surplus stays below 2 s, too little for an extra one.
        Seconds(30.0f);
        EXPECT_EQ(context->LastPlayedVO(), expected[pulse]);
    }
    context->StopRaceButtonCTA();
    // Long enough for two more pulses, the first of which would have brought line A back. An
    // unchanged B therefore shows that the timer has really stopped.
    Seconds(70.0f);
    EXPECT_EQ(context->LastPlayedVO(), expected.back()) << "stopped by the save-map state";
}

TEST_F(BuilderOnboardingTest, OnceRaceWasPressedShowTrayRevealsNoMoreTabs) {
    BuilderModeContext* builder = Open(eFtuxStepsType::STADIUM_TIME);
    ASSERT_NE(builder, nullptr);
    // Fires the button's response directly, with no touch and before any further tab is unlocked.
    builder->GetBuilderModeUIManager()->m_RaceButton->ButtonFiredResponse.Invoke();
    EXPECT_TRUE(Onboarding(builder)->IsRaceButtonFired());
    // The state machine still advances after the press. Only the reveal of the tab is held back.
    Connect(5);
    EXPECT_EQ(Current(builder), "STUNT_TRACKS_TAB");
    EXPECT_FALSE(TabShown(builder, eGridTrayType::EPIC_GRID_OBJECTS));
    EXPECT_EQ(Played("ONBOARDING_FREEBUILDER_STUNT_TAB_INTRO"), 1) << "the intro line still plays";
}

TEST_F(BuilderOnboardingTest, OpeningTheCarTabShowsTheFirstCarAndTapsItAfterThreeSecondsUnlessACellIsTouched) {
    // Both passes follow the same path up to the hint on the first car and differ only in whether
    // a cell is touched before the hint runs out.
    for (const bool touchCell : {false, true}) {
        SCOPED_TRACE(touchCell ? "a cell touched" : "untouched");
        BuilderModeContext* builder = Open(eFtuxStepsType::STADIUM_TIME);
        ASSERT_NE(builder, nullptr);
        Connect(5);
        Seconds(5.0f);  // the stunt tab's lines
        builder->GetGridTrayController()->NotifyTraySwitch(eGridTrayType::BASIC_GRID_OBJECTS,
                                                           eGridTrayType::EPIC_GRID_OBJECTS);
        Seconds(5.0f);
        Connect(10);
        ASSERT_EQ(Current(builder), "CAR_TAB");
        auto* cars = State<BuilderFtuxCarTabState>(builder, eBuilderFtuxStateID::CAR_TAB);
        builder->GetGridTrayController()->OpenTray(eGridTrayType::CARS, false, false);  // the tab's tap
        // Opening the tray and announcing the switch are two separate calls here, and the
        // onboarding takes the second as its sign that the car tab was opened.
        builder->GetGridTrayController()->NotifyTraySwitch(eGridTrayType::EPIC_GRID_OBJECTS, eGridTrayType::CARS);
        EXPECT_TRUE(Saved("HasOpenedCarTabSaveKey"));
        // The scroll has no fixed length, so the test polls for the timer. After 300 frames it
        // gives up and the assertion below reports it.
        for (int frame = 0; frame < 300 && !cars->DragTapHintDurationTimer().IsStarted(); ++frame) Frame();
        ASSERT_TRUE(cars->DragTapHintDurationTimer().IsStarted()) << "once the tray has scrolled to its first car";
        const auto* vehicles = RacingServices::Get<VehicleManager>();
        ASSERT_NE(vehicles, nullptr);
        // Taken just before the hint ends, so that the comparison counts only what the hint's tap
        // adds.
        const int before = vehicles->TotalNumVehicles();
        // The touch is raised on every cell in the tray, so the test does not depend on which one
        // the hint points at. Empty entries and nodes without a draggable container are skipped.
        if (touchCell)
            for (const auto& node :
                 builder->GetGridTrayController()->GetGridTray()->ScrollItemController()->ItemContainers)
                if (auto* cell = node.get() != nullptr ? node->GetComponent<GridDraggableItemContainer>() : nullptr)
                    cell->OnItemContainerTouched.Invoke(cell);
        // 4 * 3 + 1 = 13 frames last about 4.3 s, which is longer than the three seconds of the
        // hint.
        Seconds(4.0f);
        EXPECT_FALSE(cars->DragTapHintDurationTimer().IsStarted());
        EXPECT_EQ(vehicles->TotalNumVehicles(), touchCell ? before : before + 1)
            << "the game taps the left-most car only for a player who did not";
        // The second pass needs a fresh scene and a new controller, so the fixture is rebuilt
        // inside the test. The last SetUp leaves a complete fixture for the TearDown that the test
        // framework runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(BuilderOnboardingTest, TheTerrainTabDemonstratesSwampPaintingUntilThePlayerPaints) {
    // With the car and props tabs marked as both unlocked and opened, the chain has nothing left
    // to teach about them and the builder opens in the terrain state.
    for (const char* key : {"HasUnlockedCarTabSaveKey", "HasOpenedCarTabSaveKey", "HasUnlockedDecorationTabSaveKey",
                            "HasOpenedDecorationTabSaveKey"})
        Tamsel::Saving::SaveManager::Instance()->Save(key, true);
    BuilderModeContext* builder = Open(eFtuxStepsType::FTUX_COMPLETED);
    ASSERT_NE(builder, nullptr);
    ASSERT_EQ(Current(builder), "TERRAIN_TAB");
    auto* terrains = State<BuilderFtuxTerrainTabState>(builder, eBuilderFtuxStateID::TERRAIN_TAB);
    builder->GetGridTrayController()->OpenTray(eGridTrayType::TERRAINS, false, false);  // the tab's tap
    builder->GetGridTrayController()->NotifyTraySwitch(eGridTrayType::BASIC_GRID_OBJECTS, eGridTrayType::TERRAINS);
    EXPECT_TRUE(Saved("HasOpenedTerrainTabSaveKey"));
    for (int frame = 0; frame < 300 && !terrains->DragTapHintDurationTimer().IsStarted(); ++frame) Frame();
    ASSERT_TRUE(terrains->DragTapHintDurationTimer().IsStarted()) << "the drag-and-tap hint onto the swamp";

    // 3.5 s become 11 frames, about 3.7 s. From here two timers take turns: one runs while the
    // painting is shown, the other through the pause before it is shown again.
    Seconds(3.5f);  // untouched: the swamp is tapped and the painting shown
    EXPECT_TRUE(terrains->PaintingDemonstrationTimer().IsStarted());
    Seconds(4.5f);
    EXPECT_TRUE(terrains->PaintingDemonstrationRepeatTimer().IsStarted()) << "then again after its cooldown";
    Seconds(8.5f);
    EXPECT_TRUE(terrains->PaintingDemonstrationTimer().IsStarted()) << "the demonstration came back";

    // Sent as the global painting event, so no stroke has to be made on the grid.
    GridPainterEvent::Dispatch(GridPainterEvent::ePaintingState::PAINTING_STARTED);
    EXPECT_FALSE(terrains->PaintingDemonstrationTimer().IsStarted()) << "painting ends the demonstration";
    EXPECT_FALSE(terrains->PaintingDemonstrationRepeatTimer().IsStarted());
    // Longer than the pause that brought the demonstration back before, so a repeat that was still
    // pending would show up here.
    Seconds(10.0f);
    EXPECT_FALSE(terrains->PaintingDemonstrationTimer().IsStarted());
}

TEST_F(BuilderOnboardingTest, AStateThatIsNotCurrentIgnoresEndState) {
    BuilderModeContext* builder = Open(eFtuxStepsType::STADIUM_TIME);
    ASSERT_NE(builder, nullptr);
    auto* props = State<BuilderFtuxPropsTabState>(builder, eBuilderFtuxStateID::PROPS_TAB);
    ASSERT_NE(props, nullptr);
    // Unlocking the terrain tab would normally end the props state and move the chain on. As that
    // state is not the current one, the request must leave the running state alone.
    props->UnlockTerrainTab();  // a late handler of a state that is not running
    EXPECT_EQ(Current(builder), "BASIC_TRACKS_TAB");
}

TEST_F(BuilderOnboardingTest, AfterTheOnboardingCarsCountUpdatesAndPropsCountChanges) {
    // These flags already meet the conditions of the props state, so opening the builder is enough
    // to unlock the terrain tab. No race update is sent in this test.
    Tamsel::Saving::SaveManager::Instance()->Save("HasUnlockedCarTabSaveKey", true);
    Tamsel::Saving::SaveManager::Instance()->Save("HasOpenedCarTabSaveKey", true);
    Tamsel::Saving::SaveManager::Instance()->Save("HasUnlockedDecorationTabSaveKey", true);
    Tamsel::Saving::SaveManager::Instance()->Save("HasOpenedDecorationTabSaveKey", true);
    BuilderModeContext* builder = Open(eFtuxStepsType::FTUX_COMPLETED);
    ASSERT_NE(builder, nullptr);
    // Car and props tabs unlocked and opened: the props state unlocks the terrain tab at once after the onboarding.
    EXPECT_TRUE(Saved("HasUnlockedTerrainTabSaveKey"));
    EXPECT_TRUE(Onboarding(builder)->UnlockedNewTabPostFTUX()) << "one tab a visit";
    EXPECT_EQ(Current(builder), "TERRAIN_TAB") << "the unlocked tab is introduced";
    EXPECT_EQ(Played("ONBOARDING_FREEBUILDER_TERRAINS_TAB_INTRO"), 1);
}

TEST_F(BuilderOnboardingTest, AfterEveryTabTheThemeTabRevealsTheFirstUseCardAndEndsAtItsFirstTap) {
    // With the stunt, car, props and terrain tabs all marked as known, the theme tray is the one
    // thing left to introduce.
    for (const char* key : {"HasOpenedStuntTabSaveKey", "HasUnlockedCarTabSaveKey", "HasOpenedCarTabSaveKey",
                            "HasUnlockedDecorationTabSaveKey", "HasOpenedDecorationTabSaveKey",
                            "HasUnlockedTerrainTabSaveKey", "HasOpenedTerrainTabSaveKey"})
        Tamsel::Saving::SaveManager::Instance()->Save(key, true);
    BuilderModeContext* builder = Open(eFtuxStepsType::FTUX_COMPLETED);
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(Current(builder), "THEME_TAB") << "every tab is known: the theme tray comes last";
    ThemeTray* themes = Onboarding(builder)->GetThemeTray();
    ASSERT_NE(themes, nullptr) << "the scene links the theme tray";
    ThemeTrayCard* card = themes->FtuxCard();
    ASSERT_NE(card, nullptr);
    auto* ui = dynamic_cast<FreePlayBuilderModeUIManager*>(builder->GetBuilderModeUIManager());
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(Tamsel::Input::TouchManager::Instance()->IsHandlingTouches()) << "the reveal holds the touches";

    // 16 frames, about 5.3 s, cover the whole reveal. Touches must be handled again by then, or
    // the player could not tap the card.
    Seconds(5.0f);  // the card grows, waits, and flies back into the slid-in panel
    EXPECT_TRUE(Tamsel::Input::TouchManager::Instance()->IsHandlingTouches());
    EXPECT_TRUE(PanelShown(ui->m_ThemeTrayPanel.get()));
    EXPECT_EQ(Current(builder), "THEME_TAB") << "it waits for the card's tap";

    // The tap does three things: it saves the key of the theme tray, applies the card's theme to
    // the builder and ends the state. Nothing follows it in the chain, so no state is current
    // afterwards.
    card->OnUIButtonFired();
    EXPECT_TRUE(Saved(ThemeTray::THEME_TRAY_FTUX_KEY));
    EXPECT_EQ(builder->CurrentTheme(), card->Theme());
    EXPECT_EQ(Current(builder), "(none)") << "the last state of the chain ended";
    EXPECT_TRUE(themes->IsFTUXDone());
}

TEST_F(BuilderOnboardingTest, TheSkipFlagPlaysTheShortOnboardingOnceEver) {
    BuilderModeContext* builder = Open(eFtuxStepsType::STADIUM_TIME, true);
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(Played("ONBOARDING_FREEBUILDER_INTRO"), 1);
    EXPECT_TRUE(ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::ENTERED_BUILD_MODE_KEY));
    // Three connected pieces plus the start piece make the path of 4. The line about connecting is
    // skipped but not used up.
    Connect(3);  // a path of 4 at once: only its own line
    EXPECT_EQ(Played("ONBOARDING_FREEBUILDER_RACE_BUTTON_INTRO"), 1);
    EXPECT_EQ(Played("ONBOARDING_FREEBUILDER_CONNECTING_TRACK"), 0);
    // A path of 2 is enough for the line here, while the full onboarding waits for two connected
    // pieces, a path of 3.
    Connect(1);  // the skipped line stays due
    EXPECT_EQ(Played("ONBOARDING_FREEBUILDER_CONNECTING_TRACK"), 1);
    // Both counts are met again, and neither line may play a second time.
    Connect(1);
    Connect(3);
    EXPECT_EQ(Played("ONBOARDING_FREEBUILDER_CONNECTING_TRACK"), 1);
    EXPECT_EQ(Played("ONBOARDING_FREEBUILDER_RACE_BUTTON_INTRO"), 1);

    GridTrayController* tray = builder->GetGridTrayController();
    tray->NotifyTraySwitch(eGridTrayType::BASIC_GRID_OBJECTS, eGridTrayType::TERRAINS);
    // A switch from the terrain tray to itself is announced as well, and the reaction must still
    // have played just once.
    tray->NotifyTraySwitch(eGridTrayType::TERRAINS, eGridTrayType::TERRAINS);
    EXPECT_EQ(Played("ONBOARDING_FREEBUILDER_TERRAINS_TAB_REACTION_SEQUENCE"), 1);
    EXPECT_TRUE(ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::TERRAIN_TAB_SEEN_KEY));
    EXPECT_TRUE(builder->GetGridPainter()->IsActive()) << "swamp painting switched on";

    // Open does not clear the flag, so the test puts it back itself.
    ftux->FtuxConfiguration()->SkipFtux = false;
}

// Adds the manual rotation tutorial to the onboarding fixture. Its tests open the builder with the
// onboarding completed, place straight pieces by code and hand the drops to the trigger state
// themselves.
class RotationTutorialTest : public BuilderOnboardingTest {
protected:
    static ManualRotationTutorialContext* Tutorial(BuilderModeContext* builder) {
        return builder->GetManualRotationTutorial();
    }
    static std::string TutorialState(BuilderModeContext* builder) {
        // The tutorial context must exist, so tests that have not checked it yet do so before
        // calling this.
        const MachineState* state = Tutorial(builder)->CurrentState();
        return state != nullptr ? state->StateID() : std::string("(none)");
    }
    /// A straight piece on the tile past the lone start piece's exit, turned by `degrees` from the start piece.
    static GridObject* DropStraight(float degrees) {
        Tile* ahead = GridHelper::TryGetUnconnectedStartPieceNextTile();
        const GridObject* start = RacingServices::Get<GridObjectManager>()->GetStartPiece();
        // Without a start piece or a free tile at its exit there is nowhere to drop, and the
        // caller gets null.
        if (ahead == nullptr || start == nullptr) return nullptr;
        const Engine::GameObject* asset =
            GridItemLoader::GetGridObjectResourceObject("1x1_Straight", "Templates/TrackPieces/");
        GridObject* piece = GridItemLoader::InstantiateGridObjectFromResourceObject(asset, true);
        if (piece == nullptr) return nullptr;
        // The angle is applied on top of the start piece's own rotation, so 0 lines the piece up
        // with it and 90 turns it across, whichever way the start piece faces.
        piece->transform()->setRotation(start->transform()->rotation() *
                                        Engine::Quaternion::Euler(0.0f, degrees, 0.0f));
        // Attached after turning, so that the piece reaches the tile with its final rotation.
        piece->AttachToTile(ahead, false);
        return piece;
    }
};

TEST_F(RotationTutorialTest, TheStartWaitsForTheTriggerUntilTheTutorialWasCompleted) {
    for (const bool completed : {false, true}) {
        SCOPED_TRACE(completed);
        // Saved before the scene opens, because the tutorial chooses its first state from this
        // value while the builder starts.
        Tamsel::Saving::SaveManager::Instance()->Save(ManualRotationTutorialContext::COMPLETED_SAVE_KEY, completed);
        BuilderModeContext* builder = Open(eFtuxStepsType::FTUX_COMPLETED);
        ASSERT_NE(builder, nullptr);
        ASSERT_NE(Tutorial(builder), nullptr) << "the scene sets the tutorial";
        EXPECT_EQ(TutorialState(builder), completed ? "IDLE" : "WAIT_FOR_TRIGGER");
    }
}

TEST_F(RotationTutorialTest, TwoWrongTurnedDropsOfThreeStartTheTutorialOnThePiece) {
    BuilderModeContext* builder = Open(eFtuxStepsType::FTUX_COMPLETED);
    ASSERT_NE(builder, nullptr);
    // The cast checks that the tutorial is waiting and also gives access to the trigger's handler,
    // which the test calls directly in place of a real drag and drop.
    auto* trigger = dynamic_cast<ManualRotationTutorialTriggerState*>(Tutorial(builder)->CurrentState());
    ASSERT_NE(trigger, nullptr);

    // Not tested: the start piece's neighbour drops that are no track piece on the grid.
    GridObject* loose = GridItemLoader::InstantiateGridObjectFromResourceObject(
        GridItemLoader::GetGridObjectResourceObject("1x1_Straight", "Templates/TrackPieces/"), true);
    ASSERT_NE(loose, nullptr);
    trigger->OnPostProcessGridObjectDeselected(loose);  // on no tile
    EXPECT_TRUE(trigger->History().empty()) << "a drop off the grid leaves the history alone";

    // A quarter turn puts the side of the straight piece against the start piece's exit, the
    // mistake that this tutorial is meant to correct.
    GridObject* wrong = DropStraight(90.0f);
    ASSERT_NE(wrong, nullptr);
    trigger->OnPostProcessGridObjectDeselected(wrong);
    // The history keeps 1 for a drop that a rotation would have connected and 0 for one that it
    // would not.
    EXPECT_EQ(trigger->History(), std::vector<int>({1})) << "turned across the start piece's open end";
    // The match also records where the piece could go, even though the tutorial has not started
    // yet.
    EXPECT_FALSE(Tutorial(builder)->TilesToPlaceGridObject().empty());
    EXPECT_EQ(TutorialState(builder), "WAIT_FOR_TRIGGER") << "one match is not enough";

    GridObject* far = GridItemLoader::InstantiateGridObjectFromResourceObject(
        GridItemLoader::GetGridObjectResourceObject("1x1_Straight", "Templates/TrackPieces/"), true);
    // The first tile lies in a corner of the grid, away from the start piece, so turning the piece
    // there could connect it to nothing.
    far->AttachToTile(RacingServices::Get<GridHandler>()->GetGrid()->Tiles().front().get(), false);
    trigger->OnPostProcessGridObjectDeselected(far);
    EXPECT_EQ(trigger->History(), std::vector<int>({1, 0})) << "no track end near the corner of the grid";
    // The same piece is reported again from the tile it already stands on, and this counts as a
    // new drop. The last three are then 1, 0, 1, and two matches among three are enough.
    trigger->OnPostProcessGridObjectDeselected(wrong);
    EXPECT_EQ(Tutorial(builder)->TutorialGridObject(), wrong) << "match, miss, match";
    EXPECT_EQ(TutorialState(builder), "TAP_PIECE");
    BuilderCameraOverlay* overlay = Tutorial(builder)->GetBuilderCameraOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsShowing());
    auto* touches = Tamsel::Input::TouchManager::Instance();
    // 9 * 3 + 1 = 28 frames, about 9.3 s, give the overlay's sequence time to finish and the
    // touches time to come back on their own.
    Seconds(9.0f);
    EXPECT_TRUE(touches->IsHandlingTouches()) << "touches come back even when no line's end is heard";
    auto* quad = overlay->GetComponentInChildren<Engine::MeshRenderer>();
    ASSERT_NE(quad, nullptr);
    // The alpha is read from the renderer's property block, where the sequence writes it, and 0.6
    // is its value once the darkening is complete.
    EXPECT_NEAR(quad->propertyBlock().GetColor("_Color").a, 0.6f, 0.01f) << "its show sequence darkened the view";
    // As a child of the main camera the overlay moves with it and keeps covering the view.
    EXPECT_EQ(overlay->transform()->parent(), builder->GetBuilderModeCameraController()->MainCamera()->transform());
}

}  // namespace
