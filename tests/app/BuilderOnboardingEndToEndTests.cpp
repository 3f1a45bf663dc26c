// A first-time player's first builder visit through the app as `rallux`
// boots it, at 320 x 180: a fresh profile whose onboarding has reached the
// builder (step 70) leaves the main menu through "GO_TO_BUILDER_SCENE", the
// builder onboarding starts (the step moves to 71, the later tabs and the
// game-flow buttons hide, the intro line plays, a hand shows where the first
// piece goes), a scripted finger pulls straights out of the tray onto the
// tile the hand points at and then past the race path's end, the stunt tab
// follows at five connected pieces with its lines and the race button, and
// the first saved map moves the step to 80 and goes to a one-player race.
// The capture after the intro shows the hand and the basic-tracks tab alone.
// (The later tabs' thresholds lie beyond what the screen shows of the grid
// at this size; the builder scene's own tests cover them.)
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/views/View.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderFtuxContext.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeMapNamePopupView.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/FTUXController.h"
#include "game/builder/GridDraggableItemContainer.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/NameSlotMachine.h"
#include "game/builder/TrayItem.h"
#include "game/builder/TrayTab.h"
#include "game/builder/hints/DragHint.h"
#include "game/builder/hints/HintManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/tracks/road/GridHelper.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/TestPaths.h"

namespace BuilderOnboardingEndToEnd {

using namespace Tamsel::Racing;
using Ftux::eFtuxStepsType;
using Tamsel::Flow::FlowManager;
using eGridTrayType = GridTray::eGridTrayType;

// The one tray item the run pulls; Build passes over cells that show another id.
constexpr const char* kStraight = "1x1_Straight";

// Whole screen pixels with both edges inside. The default has right = -1 below left = 0, so it
// contains no pixel, and a test can tell an unfilled rectangle by right < left.
struct Rect {
    int left = 0, bottom = 0, right = -1, top = -1;
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

// What the run showed.
struct OnboardingRun {
    // The starting values matter: the steps begin at -1 and the two panel flags at true, which the
    // tests' expectations reject. A run that stalls before a phase therefore fails on that phase's
    // fields instead of passing on defaults.
    int exitCode = -1;
    std::string log;
    int stepInMenu = -1;                        // the fresh profile's step before it was moved to the builder's
    std::vector<std::string> builderStates;     // the builder's states in the order they started
    // Sampled once a frame, so a state that starts and ends between two samples does not appear.
    std::vector<std::string> onboardingStates;  // the onboarding's, likewise
    // At the end of the intro (the builder in PLAY).
    int stepOnEntry = -1;
    std::vector<eGridTrayType> tabsOnEntry;  // the tabs showing
    bool racePanelOnEntry = true, backPanelOnEntry = true;
    // The capture, with where the hand and the two track tabs were on the screen.
    bool captured = false;
    // The first two are measured in the frame of the capture. The stunt tab is measured later,
    // once it may show, and tells the pixel test which part of the earlier picture has to be free
    // of it.
    Rect hand, basicTab, stuntTab;
    int piecesWhereTheHandPoints = 0;  // straights dropped on the tile the hand pointed at
    int piecesPulled = 0;
    int stepAtFive = -1;  // the step once five pieces were connected
    bool stuntTabAtFive = false;
    bool raceButtonShown = false;
    int stepAfterSave = -1;
    bool racingSelectionPopupOpened = false;
    std::string carSelection;  // the view the saved map went on to
    std::vector<std::string> voiceOvers;
    bool openedStuntTabSaved = false;
};

using ScreenFingers::FlowIdle;
using ScreenFingers::GuiCamera;
using ScreenFingers::PixelOf;
using ScreenFingers::Pull;
using ScreenFingers::TapObject;
using ScreenFingers::TopViewKey;

// The length of the valid race path less one track: a path of 6 tracks answers 5. The size is cast
// to int before the subtraction, so an empty path gives -1, raised to 0, rather than wrapping
// round as an unsigned number. With no service or no valid path the answer is 0 too.
int Connected() {
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    const RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr;
    return path != nullptr ? std::max(0, static_cast<int>(path->TracksInPath().size()) - 1) : 0;
}

// Goes by activeInHierarchy, so a tab under an inactive parent counts as hidden. Just the tab
// itself may be null here; the builder, its tray controller and the tab panel must exist, which is
// why callers wait for the builder's PLAY state first.
bool TabShown(const BuilderModeContext* builder, eGridTrayType type) {
    const TrayTab* tab = builder->GetGridTrayController()->GetTrayTabPanel()->GetTrayTab(type);
    return tab != nullptr && tab->gameObject()->activeInHierarchy();
}

// A panel still on its way in counts as shown. That is enough to note that it came, but not to tap
// it, so the Race phase also waits for SHOWN.
bool PanelShown(const EliteUIPanel* panel) {
    return panel != nullptr && (panel->CurrentStatus() == EliteUIPanel::ePanelStatus::SHOWN ||
                                panel->CurrentStatus() == EliteUIPanel::ePanelStatus::SHOWING);
}

/// The screen rectangle of a node's renderers' bounds as `camera` shows them.
Rect ScreenRectOf(const Engine::Camera* camera, const Engine::Transform* node) {
    // Starts inside out, with left far above right, so that the first corner replaces all four
    // edges. If no visible renderer is found it stays that way, and like the default rectangle
    // returned for a null camera or node it contains nothing and fails the tests' right >= left
    // checks.
    Rect rect{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    if (camera == nullptr || node == nullptr) return {};
    for (const Engine::Renderer* renderer : node->gameObject()->GetComponentsInChildren<Engine::Renderer>()) {
        // A disabled or inactive renderer draws nothing, and its bounds would stretch the
        // rectangle over pixels that the node does not cover.
        if (!renderer->enabled() || !renderer->gameObject()->activeInHierarchy()) continue;
        const Engine::Bounds b = renderer->bounds();
        // The three low bits of the counter pick min or max on x, y and z: corner 5 (binary 101)
        // is max x, min y, max z. The eight corners are projected because a camera may turn the
        // box, so that its min and max alone need not be the outermost points on the screen.
        for (int corner = 0; corner < 8; ++corner) {
            const Engine::Vector3 p(corner & 1 ? b.max().x : b.min().x, corner & 2 ? b.max().y : b.min().y,
                                    corner & 4 ? b.max().z : b.min().z);
            const Engine::Vector2 s = PixelOf(camera, p);
            // Rounded outwards so that partly covered pixels belong to the rectangle: corners from
            // x = 10.3 to 20.6 give left 10 and right 21.
            rect.left = std::min(rect.left, static_cast<int>(std::floor(s.x)));
            rect.right = std::max(rect.right, static_cast<int>(std::ceil(s.x)));
            rect.bottom = std::min(rect.bottom, static_cast<int>(std::floor(s.y)));
            rect.top = std::max(rect.top, static_cast<int>(std::ceil(s.y)));
        }
    }
    return rect;
}

// Plays the whole visit as a chain of phases driven from the runner's per-frame callback. Each
// test calls Run, which boots the app on the test's data directory, lets the phases tap and drag
// while they note what they see, and returns the filled OnboardingRun; the expectations are
// checked after the app has stopped. The phases share one Drive, whose `next` holds back the
// following action until the fingers have been played.
class BuilderOnboardingEndToEndTest : public EngineTesting::EngineTest {
protected:
    // 9000 frames. A phase whose condition never comes true just keeps waiting, so this limit is
    // what ends such a run.
    static constexpr long kFrameLimit = 60 * 150;
    // Bounds the building when dropped pieces do not lengthen the path; without it Build would go
    // on pulling until the frame limit.
    static constexpr int kMostPulls = 10;
    static constexpr int kConnectedForTheStuntTab = 5;

    // The phases run in this order and none is entered twice. Each one changes `phase` itself when
    // its work is done.
    enum class Phase { Menu, Entry, Capture, Build, Race, Name, CarSelection, Done };
    struct Drive {
        Phase phase = Phase::Menu;
        // The first frame in which the current phase may act again. An action sets it to the
        // current frame, plus the frames its fingers take, plus a pause for the app to respond.
        long next = 0;
        bool stuntTabOpened = false;
        long fiveAt = 0;  // the frame five pieces were connected in
    };

    /// One step of the building: a straight pulled out of the tray onto the
    /// tile the hand points at (once the hand has gone, the tile past the
    /// race path's end), the stunt tab tapped when it shows, the race once
    /// the race button is there.
    static RunExitCode Build(OnboardingRun& run, Drive& drive, BuilderModeContext* builder, long frame) {
        // Outside PLAY nothing is changed, so the same step is tried again in the next frame.
        if (builder == nullptr || builder->CurrentState() == nullptr || builder->CurrentState()->StateID() != "PLAY")
            return RunExitCode::Ok;
        const auto* ftux = RacingServices::Get<FTUXController>();
        const TrayTabPanel* tabs = builder->GetGridTrayController()->GetTrayTabPanel();
        BuilderModeUIManager* ui = builder->GetBuilderModeUIManager();
        const int connected = Connected();
        if (connected >= kConnectedForTheStuntTab) {
            // Taken once, in the first frame Build sees enough connected pieces, while stepAtFive
            // is still -1. The tab's flag is not looked at again, so a tab that appears later is
            // not tapped.
            if (run.stepAtFive < 0) {
                run.stepAtFive = static_cast<int>(ftux->CurrentFtuxStep());
                run.stuntTabAtFive = TabShown(builder, eGridTrayType::EPIC_GRID_OBJECTS);
                drive.fiveAt = frame;
            }
            if (!drive.stuntTabOpened && run.stuntTabAtFive) {
                // Set before the tap so that the tab is tapped once; the following calls fall
                // through to the wait for the race button.
                drive.stuntTabOpened = true;
                drive.next =
                    frame +
                    TapObject(GuiCamera(), tabs->GetTrayTab(eGridTrayType::EPIC_GRID_OBJECTS)->Button()->transform()) +
                    30;
                return RunExitCode::Ok;
            }
            // Both values are read anew in each frame of the wait, so the last reading stands. The
            // wait ends when the race panel starts to show or more than 2400 frames after fiveAt:
            // with fiveAt = 1000, the first frame past the limit is 3401. Going on without the
            // button lets the test report it as missing.
            run.raceButtonShown = PanelShown(ui->m_RaceButtonPanel.get());
            run.stuntTab = ScreenRectOf(GuiCamera(), tabs->GetTrayTab(eGridTrayType::EPIC_GRID_OBJECTS)->transform());
            // The race button follows the stunt tab's reaction line.
            if (run.raceButtonShown || frame > drive.fiveAt + 60 * 40) drive.phase = Phase::Race;
            return RunExitCode::Ok;
        }
        // Two cameras are needed: the tray cell and the hand are projected through the interface
        // camera, a grid tile through the builder's main camera. Using the wrong one would put the
        // finger elsewhere on the screen.
        const Engine::Camera* gui = GuiCamera();
        const Engine::Camera* grid = builder->GetBuilderModeCameraController()->MainCamera();
        const GridDraggableItemContainer* cell = nullptr;
        // The loop does not stop at a match, so when several cells show the straight the last one
        // in the list is used.
        for (const Engine::Ref<Engine::GameObject>& node :
             builder->GetGridTrayController()->GetGridTray()->ScrollItemController()->ItemContainers) {
            const auto* c = node.get() != nullptr ? node->GetComponent<GridDraggableItemContainer>() : nullptr;
            if (c != nullptr && c->GetGridScrollDataItem() != nullptr &&
                c->GetGridScrollDataItem()->ItemID() == kStraight)
                cell = c;
        }
        const HintManager* hints = builder->GetHintManager();
        const DragHint* drag = hints != nullptr ? hints->GetDragHint() : nullptr;
        const Engine::Transform* hand = drag != nullptr ? drag->HandHintTransform() : nullptr;
        // Stays empty when neither the hand nor the race path gives a target, which ends the
        // building below.
        std::optional<Engine::Vector2> to;
        // A hand scaled to zero counts as gone. Any scale above zero will do here, since just its
        // target is needed; the Capture phase waits for nearly full size because it measures the
        // hand itself.
        if (hand != nullptr && hand->localScale().x > 0.0f) {
            to = PixelOf(gui, drag->FinalPosition());
            ++run.piecesWhereTheHandPoints;
        } else {
            const auto* race = RacingServices::Get<RaceConfigurationManager>();
            if (const Tile* target = race != nullptr ? GridHelper::GetRaceEndNextTile(race->ValidRacePath()) : nullptr)
                to = PixelOf(grid, target->transform()->position());
        }
        // With nowhere to drop, nothing to pull or ten pulls spent, the run moves on to the race
        // instead of stalling. If five pieces were never connected, stepAtFive is still -1 and the
        // test fails there.
        if (!to || cell == nullptr || run.piecesPulled >= kMostPulls) {
            drive.phase = Phase::Race;
            return RunExitCode::Ok;
        }
        ++run.piecesPulled;
        // The 20 frames after the drag pass before Connected is asked again, so the next decision
        // is not made while the finger is still carrying this piece.
        drive.next = frame + Pull(PixelOf(gui, cell->transform()->position()), *to) + 20;
        return RunExitCode::Ok;
    }

    // Blocks until the app has ended, then returns a copy of what was recorded.
    OnboardingRun Run() {
        // Shared with the callback, which holds its own reference, so the record lives as long as
        // either of them needs it.
        auto run = std::make_shared<OnboardingRun>();
        RunnerOptions options;
        options.dataDir = dataDir().string();
        options.resourcesDir = EngineTesting::ResourcesDir();
        options.scene = "RX_MAIN_MENU";  // where the first-launch flow ends
        options.screen = {320, 180};
        options.frames = kFrameLimit;
        // The runner is given pointers to both streams. They are declared before it and so
        // destroyed after it, which keeps the pointers valid for its whole life.
        std::ostringstream out;
        std::ostringstream log;
        HeadlessRunner runner(options, {&out, &log, false});

        auto drive = std::make_shared<Drive>();
        // The second test reads the picture back under this same name from dataDir().
        const std::string capture = (dataDir() / "hint.png").string();

        RunnerStep step;
        // The notes at the top are taken in every frame; the phases below them act just when
        // `next` has been reached. Moving the early return up would lose the states that pass
        // while fingers are playing.
        step.afterFrame = [run, drive, capture](long frame) {
            auto* ftux = RacingServices::Get<FTUXController>();
            BuilderModeContext* builder = Engine::FindObjectOfType<BuilderModeContext>();
            if (builder != nullptr && builder->CurrentState() != nullptr) {
                const std::string id = builder->CurrentState()->StateID();
                // Compared with the last entry alone, so staying in a state adds nothing but
                // coming back to it does: PLAY, PLAY, X, PLAY is kept as PLAY, X, PLAY.
                if (run->builderStates.empty() || run->builderStates.back() != id) run->builderStates.push_back(id);
                const BuilderFtuxContext* onboarding = builder->GetBuilderFtuxContext();
                if (onboarding != nullptr && onboarding->CurrentState() != nullptr) {
                    const std::string state = onboarding->CurrentState()->StateID();
                    if (run->onboardingStates.empty() || run->onboardingStates.back() != state)
                        run->onboardingStates.push_back(state);
                }
            }
            // Never reset, so one frame with the popup on top is enough to fail the test, even if
            // it has closed again by the end.
            if (TopViewKey() == "BUILDER_MODE_RACE_SELECTION_POPUP") run->racingSelectionPopupOpened = true;
            if (frame < drive->next) return RunExitCode::Ok;
            switch (drive->phase) {
                case Phase::Menu: {
                    if (ftux == nullptr || TopViewKey() != "RX_MAIN_MENU" || !FlowIdle()) return RunExitCode::Ok;
                    // Has to be read before the next line overwrites the step; it shows that the
                    // profile really started fresh.
                    run->stepInMenu = static_cast<int>(ftux->CurrentFtuxStep());
                    // Must come before the tap on the build button, since the builder finds the
                    // profile's step as it stands on arrival.
                    ftux->SetCurrentFtuxStep(eFtuxStepsType::STADIUM_TIME);  // the challenges' onboarding is done
                    drive->next = frame +
                                  TapObject(GuiCamera(),
                                            FlowManager::Instance()->CurrentView()->transform()->Find("BuildButton")) +
                                  10;
                    drive->phase = Phase::Entry;
                    return RunExitCode::Ok;
                }
                case Phase::Entry: {
                    if (builder == nullptr || builder->CurrentState() == nullptr ||
                        builder->CurrentState()->StateID() != "PLAY")
                        return RunExitCode::Ok;
                    run->stepOnEntry = static_cast<int>(ftux->CurrentFtuxStep());
                    // Tabs are added in the order of this list, and the test compares the whole
                    // vector, so one extra visible tab fails it.
                    for (eGridTrayType type :
                         {eGridTrayType::BASIC_GRID_OBJECTS, eGridTrayType::EPIC_GRID_OBJECTS, eGridTrayType::CARS,
                          eGridTrayType::DECORATIONS, eGridTrayType::TERRAINS})
                        if (TabShown(builder, type)) run->tabsOnEntry.push_back(type);
                    BuilderModeUIManager* ui = builder->GetBuilderModeUIManager();
                    run->racePanelOnEntry = PanelShown(ui->m_RaceButtonPanel.get());
                    run->backPanelOnEntry = PanelShown(ui->m_BackButtonPanel.get());
                    drive->phase = Phase::Capture;
                    return RunExitCode::Ok;
                }
                case Phase::Capture: {
                    const HintManager* hints = builder != nullptr ? builder->GetHintManager() : nullptr;
                    const DragHint* drag = hints != nullptr ? hints->GetDragHint() : nullptr;
                    const Engine::Transform* hand = drag != nullptr ? drag->HandHintTransform() : nullptr;
                    // While the hand is still growing its rectangle would be too small, so the
                    // picture waits for 0.99 of full scale. If the hand never appears the phase
                    // never ends, and `captured` stays false.
                    if (hand == nullptr || hand->localScale().x < 0.99f) return RunExitCode::Ok;
                    const Engine::Camera* gui = GuiCamera();
                    const TrayTabPanel* tabs = builder->GetGridTrayController()->GetTrayTabPanel();
                    // Measured in the same callback that writes the picture, so the rectangles
                    // match the pixels even if the hand moves afterwards.
                    run->hand = ScreenRectOf(gui, hand);
                    run->basicTab = ScreenRectOf(gui, tabs->GetTrayTab(eGridTrayType::BASIC_GRID_OBJECTS)->transform());
                    std::string error;
                    run->captured = Engine::ScreenCapture::WriteScreenshot(capture, 1, &error);
                    drive->phase = Phase::Build;
                    return RunExitCode::Ok;
                }
                case Phase::Build:
                    // Called again each time `next` is reached, until Build itself sets the phase
                    // to Race.
                    return Build(*run, *drive, builder, frame);
                case Phase::Race: {
                    BuilderModeUIManager* ui = builder != nullptr ? builder->GetBuilderModeUIManager() : nullptr;
                    // Replaces what Build noted, so the flag tells whether the button was there
                    // when it came to be tapped.
                    run->raceButtonShown = ui != nullptr && PanelShown(ui->m_RaceButtonPanel.get());
                    // A player taps the button once it has slid in.
                    if (run->raceButtonShown &&
                        ui->m_RaceButtonPanel->CurrentStatus() != EliteUIPanel::ePanelStatus::SHOWN)
                        return RunExitCode::Ok;
                    Tamsel::UI::UIButton* button = ui != nullptr ? ui->m_RaceButton.get() : nullptr;
                    drive->next =
                        frame + TapObject(GuiCamera(), button != nullptr ? button->transform() : nullptr) + 10;
                    drive->phase = Phase::Name;
                    return RunExitCode::Ok;
                }
                case Phase::Name: {
                    // The popup has to be on top and the flow idle, so that the tap does not land
                    // during a transition.
                    if (TopViewKey() != "MAP_NAME_POPUP" || !FlowIdle()) return RunExitCode::Ok;
                    auto* popup = dynamic_cast<BuilderModeMapNamePopupView*>(FlowManager::Instance()->CurrentView());
                    auto* machine =
                        popup != nullptr ? popup->GetComponentInChildren<SlotMachine::NameSlotMachine>() : nullptr;
                    // Saving waits until the slot machine has come to rest; a popup without one is
                    // asked again in the next frame.
                    if (machine == nullptr || machine->IsSpinning()) return RunExitCode::Ok;
                    drive->next = frame + TapObject(GuiCamera(), popup->transform()->Find("SaveButton")) + 10;
                    drive->phase = Phase::CarSelection;
                    return RunExitCode::Ok;
                }
                case Phase::CarSelection: {
                    // Notes the step as soon as it becomes RACE_MODE, so it is known even if the
                    // car selection never opens. On arrival there the value is read afresh and
                    // replaces this one.
                    if (ftux != nullptr && run->stepAfterSave < 0 &&
                        ftux->CurrentFtuxStep() == eFtuxStepsType::RACE_MODE)
                        run->stepAfterSave = static_cast<int>(ftux->CurrentFtuxStep());
                    const std::string top = TopViewKey();
                    // The multiplayer view is accepted as an end too. A run that goes to the wrong
                    // view then finishes promptly, and the test names the view it reached instead
                    // of running into the frame limit.
                    if ((top != "CAR_SELECTION" && top != "CAR_SELECTION_MULTIPLAYER") || !FlowIdle())
                        return RunExitCode::Ok;
                    run->carSelection = top;
                    if (ftux != nullptr) run->stepAfterSave = static_cast<int>(ftux->CurrentFtuxStep());
                    // Repeats are kept, since the test asks that each of its lines was played
                    // exactly once.
                    for (const auto& played : VOController::PlayedVoiceOvers()) run->voiceOvers.push_back(played.Name);
                    auto* save = Tamsel::Saving::SaveManager::Instance();
                    // The default is false, so a key that was never saved reads as a tab that was
                    // not opened.
                    run->openedStuntTabSaved = save->Load("HasOpenedStuntTabSaveKey", false);
                    drive->phase = Phase::Done;
                    return RunExitCode::Ok;
                }
                case Phase::Done:
                    // Reached one frame after the last notes were taken, so the record is complete
                    // before the app is asked to stop.
                    Engine::Application::Quit();
                    break;
            }
            return RunExitCode::Ok;
        };
        runner.AddStep(std::move(step));
        // Runs the app to its end; the fields the callback fills are not meaningful before this
        // returns.
        run->exitCode = static_cast<int>(runner.Run());
        // Both streams are joined so that a failed exit code can print them with the assertion.
        run->log = out.str() + log.str();
        return *run;
    }
};

}  // namespace BuilderOnboardingEndToEnd

using BuilderOnboardingEndToEnd::BuilderOnboardingEndToEndTest;
using Tamsel::Racing::GridTray;

TEST_F(BuilderOnboardingEndToEndTest, AFirstVisitFromTheMenuRunsTheOnboardingUpToTheFirstRace) {
    const BuilderOnboardingEndToEnd::OnboardingRun run = Run();
    // Stops the test here on a bad exit, since the remaining expectations would just repeat that
    // failure in less helpful forms.
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_EQ(run.stepInMenu, 10) << "a fresh profile";
    EXPECT_EQ(run.stepOnEntry, 71) << "the builder's visit moved the step on";
    // The search wants these two side by side and in this order. Other states may come before or
    // after them, but one in between fails the test.
    const std::vector<std::string> chain = {"BASIC_TRACKS_TAB", "STUNT_TRACKS_TAB"};
    EXPECT_TRUE(std::search(run.onboardingStates.begin(), run.onboardingStates.end(), chain.begin(), chain.end()) !=
                run.onboardingStates.end());
    EXPECT_EQ(run.tabsOnEntry, std::vector<GridTray::eGridTrayType>{GridTray::eGridTrayType::BASIC_GRID_OBJECTS})
        << "four tabs hidden";
    EXPECT_FALSE(run.racePanelOnEntry);
    EXPECT_FALSE(run.backPanelOnEntry);

    EXPECT_GE(run.piecesWhereTheHandPoints, 1) << "the hand showed where the first piece goes";
    EXPECT_EQ(run.stepAtFive, 72);
    EXPECT_TRUE(run.stuntTabAtFive);
    EXPECT_TRUE(run.raceButtonShown) << "the race button came after the stunt tab's lines";
    // A count of one rules out both a line that was never played and one that was played twice.
    for (const char* line :
         {"ONBOARDING_FREEBUILDER_INTRO", "ONBOARDING_FREEBUILDER_CONNECTING_TRACK",
          "ONBOARDING_FREEBUILDER_STUNT_TAB_INTRO", "ONBOARDING_FREEBUILDER_STUNT_TAB_REACTION_SEQUENCE"})
        EXPECT_EQ(std::count(run.voiceOvers.begin(), run.voiceOvers.end(), line), 1) << line;
    EXPECT_TRUE(run.openedStuntTabSaved);

    EXPECT_EQ(run.stepAfterSave, 80) << "the saved map ends the builder's onboarding";
    EXPECT_EQ(run.carSelection, "CAR_SELECTION") << "the first race is a one-player race";
    EXPECT_FALSE(run.racingSelectionPopupOpened) << "no choice of players";
}

// The capture after the intro: the hand's cream over the tray where the
// hint manager put it, the basic-tracks tab's white icon, and nothing of a
// tab where the stunt tab shows once five pieces are connected.
TEST_F(BuilderOnboardingEndToEndTest, TheCaptureAfterTheIntroShowsTheHandAndTheBasicTracksTabAlone) {
    // The full visit is needed although the picture is taken early, because the stunt tab's place
    // is not known until that tab has shown.
    const BuilderOnboardingEndToEnd::OnboardingRun run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(run.captured);
    const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "hint.png");
    ASSERT_TRUE(bytes.has_value()) << "the capture was written";
    Engine::Texture2D image(1, 1);
    ASSERT_TRUE(image.LoadImage(*bytes));
    // An unfilled rectangle has right below left. Without these three checks the pixel counts
    // would be zero, and for the hidden stunt tab zero is the passing result.
    ASSERT_GE(run.hand.right, run.hand.left);
    ASSERT_GE(run.basicTab.right, run.basicTab.left);
    ASSERT_GE(run.stuntTab.right, run.stuntTab.left) << "the stunt tab showed later";
    // The two rectangles must not overlap, or white pixels of the basic tab's icon would be
    // counted for the stunt tab.
    EXPECT_GT(run.stuntTab.left, run.basicTab.right) << "beside the basic tab";
    int handCream = 0, handCreamElsewhere = 0, basicWhite = 0, stuntWhite = 0;
    // Picture coordinates go straight into Contains, so one picture pixel has to stand for one
    // screen pixel.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // In bytes the cream is about (255, 237, 217), inside the ranges below with some room
            // for rounding. Pure white is kept out by the upper limits on green and blue.
            const Engine::Color32 c(image.GetPixel(x, y));
            // The hand's (1, 0.93, 0.85), unlit.
            if (c.r > 240 && c.g > 220 && c.g < 250 && c.b > 195 && c.b < 235)
                (run.hand.Contains(x, y) ? handCream : handCreamElsewhere) += 1;
            // The hand's cream has a blue of about 217 and so does not pass as white, even where
            // the hand covers a tab.
            const bool white = c.r > 230 && c.g > 230 && c.b > 230;
            if (white && run.basicTab.Contains(x, y)) ++basicWhite;
            if (white && run.stuntTab.Contains(x, y)) ++stuntWhite;
        }
    EXPECT_GT(handCream, 30) << "the hand shows over its tray cell";
    // Cream outside the hand's rectangle would mean that the hand was drawn somewhere other than
    // measured, or that something else has its colour and the count above proves little.
    EXPECT_EQ(handCreamElsewhere, 0);
    EXPECT_GT(basicWhite, 40) << "the basic-tracks tab shows";
    // Not one white pixel is allowed where the tab shows later, while the basic tab's count above
    // proves that white icons do reach the picture.
    EXPECT_EQ(stuntWhite, 0) << "the stunt tab is hidden";
}
