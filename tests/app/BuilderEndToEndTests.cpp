// The builder's main road through the app as `rallux` boots it, at 320 x 180
// with the onboarding done: scripted fingers pull straights out of the tray
// onto the tile past the race path's open end until the race is valid, tap
// the race button, save the name the reels give, choose one player, and the
// race scene opens on the saved track with its pieces. Every touch goes
// through the engine's input as a scripted source, at the screen points the
// interface and builder cameras show the cells, tiles and buttons at.
#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/components/ScreenAnchor.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/views/View.h"
#include "framework/telemetry/core/RecordingEventHandler.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeMapNamePopupView.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/FTUXController.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/NameSlotMachine.h"
#include "game/builder/TrayTab.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/grid/files/StageDataManager.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/stage/status/GameStatus.h"
#include "game/tracks/road/GridHelper.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "tests/app/AnalyticsBackEnd.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/TestPaths.h"

namespace BuilderEndToEnd {

using namespace Tamsel::Racing;
using namespace ScreenFingers;
using Tamsel::Flow::FlowManager;

constexpr const char* kPiece = "1x1_Straight";

// What the run showed.
struct BuilderRun {
    int exitCode = -1;
    std::string summary;
    std::vector<std::string> states;  // the builder's states in the order they started
    int piecesPulled = 0;
    int piecesOnGrid = 0;      // straights on the grid when the race was pressed
    bool raceValid = false;    // when the race button was tapped
    std::string builderStage;  // the builder's track
    std::string name;          // the name the reels gave
    std::string savedName;     // the track's record once named
    std::string carSelectionStage;
    std::string raceStage;                                   // the stage the race scene opened on
    int racePieces = 0;                                      // straights on the race scene's grid
    std::vector<Tamsel::Analytics::TelemetryRecord> events;  // every event the facade sent
};

class BuilderEndToEndTest : public EngineTesting::EngineTest {
protected:
    static constexpr long kFrameLimit = 60 * 90;
    static constexpr int kMostPulls = 8;

    BuilderRun Run(AnalyticsBackEnd::TestAnalyticsServer& analytics) {
        auto run = std::make_shared<BuilderRun>();
        RunnerOptions options;
        options.dataDir = dataDir().string();
        options.resourcesDir = analytics.ResourcesRoot();
        options.scene = "RXBuilderScene";
        options.screen = {320, 180};
        options.frames = kFrameLimit;
        std::ostringstream out;
        std::ostringstream log;
        HeadlessRunner runner(options, {&out, &log, false});

        enum class Phase { Build, Race, Name, Choose, CarSelection, RaceScene, Done };
        struct Drive {
            Phase phase = Phase::Build;
            long next = 150;  // the builder camera alone frames the grid by then
            bool chosen = false;
            int waits = 0;
            int flushes = 0;
        };
        auto drive = std::make_shared<Drive>();

        RunnerStep step;
        step.afterFrame = [run, drive, &analytics](long frame) {
            if (auto* ftux = RacingServices::Get<FTUXController>(); ftux != nullptr && !ftux->IsFtuxCompleted())
                ftux->SkipFtux();  // the player has been through the onboarding
            BuilderModeContext* builder = Engine::FindObjectOfType<BuilderModeContext>();
            if (builder != nullptr && builder->CurrentState() != nullptr) {
                const std::string id = builder->CurrentState()->StateID();
                if (run->states.empty() || run->states.back() != id) run->states.push_back(id);
            }
            if (frame < drive->next) return RunExitCode::Ok;
            switch (drive->phase) {
                case Phase::Build: {
                    if (builder == nullptr || builder->CurrentState() == nullptr ||
                        builder->CurrentState()->StateID() != "PLAY")
                        return RunExitCode::Ok;
                    auto* race = RacingServices::Get<RaceConfigurationManager>();
                    if (race != nullptr && race->IsRaceValid() && run->piecesPulled >= 3) {
                        drive->phase = Phase::Race;
                        return RunExitCode::Ok;
                    }
                    if (race == nullptr || run->piecesPulled >= kMostPulls) {
                        drive->phase = Phase::Race;
                        return RunExitCode::Ok;
                    }
                    const Tile* target = GridHelper::GetRaceEndNextTile(race->ValidRacePath());
                    GridScrollItemController* list =
                        builder->GetGridTrayController()->GetGridTray()->ScrollItemController();
                    const Engine::Camera* gui = GuiCamera();
                    Tamsel::UI::Scrollers::ItemContainer* cell = LeftmostCellOf(list, gui, kPiece);
                    const Engine::Camera* grid = builder->GetBuilderModeCameraController()->MainCamera();
                    if (target == nullptr || cell == nullptr || gui == nullptr || grid == nullptr) {
                        drive->phase = Phase::Race;
                        return RunExitCode::Ok;
                    }
                    const auto w = static_cast<float>(Engine::Screen::width());
                    const auto h = static_cast<float>(Engine::Screen::height());
                    const Engine::Vector2 from = PixelOf(gui, cell->transform()->position());
                    const Engine::Vector2 to = PixelOf(grid, target->transform()->position());
                    if (!OnScreen(to, w, h)) {
                        drive->next = frame + 30;  // a tile the builder camera does not show yet
                        if (++drive->waits > 10) drive->phase = Phase::Race;
                        return RunExitCode::Ok;
                    }
                    const std::vector<Engine::TouchPoint> fingers = PullFingers(from, to, w);
                    ++run->piecesPulled;
                    drive->next = frame + Play(fingers) + 20;
                    return RunExitCode::Ok;
                }
                case Phase::Race: {
                    if (builder == nullptr) return RunExitCode::Ok;
                    auto* race = RacingServices::Get<RaceConfigurationManager>();
                    run->raceValid = race != nullptr && race->IsRaceValid();
                    run->piecesOnGrid = CountOnGrid(kPiece);
                    if (const IModeStage* stage = RacingServices::Get<IModeStage>())
                        run->builderStage = stage->ModeStageId();
                    BuilderModeUIManager* ui = builder->GetBuilderModeUIManager();
                    Tamsel::UI::UIButton* button = ui != nullptr ? ui->m_RaceButton.get() : nullptr;
                    drive->next =
                        frame + TapObject(GuiCamera(), button != nullptr ? button->transform() : nullptr) + 10;
                    drive->phase = Phase::Name;
                    return RunExitCode::Ok;
                }
                case Phase::Name: {
                    if (TopViewKey() != "MAP_NAME_POPUP" || !FlowIdle()) return RunExitCode::Ok;
                    auto* popup = dynamic_cast<BuilderModeMapNamePopupView*>(FlowManager::Instance()->CurrentView());
                    auto* machine =
                        popup != nullptr ? popup->GetComponentInChildren<SlotMachine::NameSlotMachine>() : nullptr;
                    if (machine == nullptr || machine->IsSpinning()) return RunExitCode::Ok;
                    run->name = machine->FullmapName();
                    drive->next = frame + TapObject(GuiCamera(), popup->transform()->Find("SaveButton")) + 10;
                    drive->phase = Phase::Choose;
                    return RunExitCode::Ok;
                }
                case Phase::Choose: {
                    if (TopViewKey() != "BUILDER_MODE_RACE_SELECTION_POPUP" || !FlowIdle()) return RunExitCode::Ok;
                    if (const IModeStage* stage = RacingServices::Get<IModeStage>())
                        if (const auto* records = stage->StageRecords())
                            if (const auto* data = records->GetDataById(stage->ModeStageId()))
                                run->savedName = data->StageName;
                    drive->next = frame + 60;  // the popup's show sequence first
                    drive->phase = Phase::CarSelection;
                    drive->chosen = true;
                    return RunExitCode::Ok;
                }
                case Phase::CarSelection: {
                    if (TopViewKey() == "BUILDER_MODE_RACE_SELECTION_POPUP") {
                        if (!drive->chosen) return RunExitCode::Ok;
                        drive->chosen = false;
                        const Tamsel::Flow::View* popup = FlowManager::Instance()->CurrentView();
                        drive->next = frame +
                                      TapObject(GuiCamera(), popup->transform()->Find("UIHandler/SinglePlayerButton")) +
                                      10;
                        return RunExitCode::Ok;
                    }
                    if (TopViewKey() != "CAR_SELECTION" || !FlowIdle()) return RunExitCode::Ok;
                    if (!GameStatus::IsInstanceNull())
                        run->carSelectionStage = GameStatus::Instance()->SelectedStageId();
                    // The car selection's race start is still to come: its action is triggered here.
                    FlowManager::Instance()->TriggerAction("GO_TO_RACE_SCENE");
                    drive->phase = Phase::RaceScene;
                    return RunExitCode::Ok;
                }
                case Phase::RaceScene: {
                    if (TopViewKey() != "GAME_SCENE" || !FlowIdle()) return RunExitCode::Ok;
                    if (const IModeStage* stage = RacingServices::Get<IModeStage>())
                        run->raceStage = stage->ModeStageId();
                    run->racePieces = CountOnGrid(kPiece);
                    drive->phase = Phase::Done;
                    drive->next = frame + 30;
                    return RunExitCode::Ok;
                }
                case Phase::Done: {
                    // What the analytics client still holds goes to its server before the run ends.
                    analytics.FlushThenQuit();
                    return RunExitCode::Ok;
                }
            }
            return RunExitCode::Ok;
        };
        runner.AddStep(std::move(step));
        runner.AddStep(analytics.RecordingStep());
        run->exitCode = static_cast<int>(runner.Run());
        run->summary = out.str() + log.str();
        run->events = analytics.Events();
        return *run;
    }
};

}  // namespace BuilderEndToEnd

using BuilderEndToEnd::BuilderEndToEndTest;

TEST_F(BuilderEndToEndTest, ATrackBuiltByFingersIsNamedSavedAndRaced) {
    // The analytics back end posts to a server of the test's own.
    AnalyticsBackEnd::TestAnalyticsServer analytics("builder-road-key");
    const BuilderEndToEnd::BuilderRun run = Run(analytics);
    ASSERT_EQ(run.exitCode, 0) << run.summary;
    EXPECT_GE(run.piecesPulled, 1);
    EXPECT_TRUE(run.raceValid) << "the pulled straights extend the race path";
    EXPECT_EQ(run.piecesOnGrid, run.piecesPulled) << "every pulled straight stands on the grid";
    EXPECT_FALSE(run.builderStage.empty());
    EXPECT_FALSE(run.name.empty()) << "the reels gave a name";
    std::string saved = run.name;
    for (char& c : saved)
        if (c == ' ') c = '_';
    EXPECT_EQ(run.savedName, saved) << "the track's record holds the chosen name";
    const std::vector<std::string> road = {"PLAY", "SAVE_MAP", "RACING_SELECTION"};
    auto at = run.states.begin();
    for (const std::string& state : road) {
        at = std::find(at, run.states.end(), state);
        EXPECT_NE(at, run.states.end()) << state << " in order";
    }
    EXPECT_EQ(run.carSelectionStage, run.builderStage) << "one player chosen for the built track";
    EXPECT_EQ(run.raceStage, run.builderStage) << "the race scene opens on the saved track";
    EXPECT_EQ(run.racePieces, run.piecesOnGrid) << "with its pieces";

    // The visit's reports: the builder left by its race button, the car
    // selection of a race, the race started on the player's own track;
    // the name the player gave the track is in none of them.
    const auto named = [&run](const char* name) { return AnalyticsBackEnd::Named(run.events, name); };
    const auto start = named("StartBuilderMode");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].at("entry_point"), "main_menu");
    const auto complete = named("CompleteBuilderMode");
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(complete[0].at("exit_reason"), "race");
    EXPECT_NE(complete[0].at("list_all_tracks_placed").find(BuilderEndToEnd::kPiece), std::string::npos);
    EXPECT_GE(std::stoi(complete[0].at("basic_tracks_placed")), run.piecesOnGrid);
    EXPECT_NE(complete[0].at("nb_total_tiles_used"), "0");
    const auto carSelect = named("CloseCarSelect");
    ASSERT_EQ(carSelect.size(), 1u);
    EXPECT_EQ(carSelect[0].at("entry_point"), "race_start");
    EXPECT_EQ(carSelect[0].at("type_challenge"), "race");
    const auto race = named("StartRace");
    ASSERT_EQ(race.size(), 1u);
    EXPECT_EQ(race[0].at("track_type"), "my_track");

    // The same reports reached the analytics server, and no request carried the track's name.
    AnalyticsBackEnd::ExpectNowhere(run.name, run.events, analytics);
    AnalyticsBackEnd::ExpectNowhere(saved, run.events, analytics);
    AnalyticsBackEnd::ExpectPostedAsSent({"StartBuilderMode", "CompleteBuilderMode", "CloseCarSelect", "StartRace"},
                                         run.events, analytics);
}
