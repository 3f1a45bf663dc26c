// A puzzle played through the app as `rallux` boots it, at 320 x 180 with the
// onboarding done: from the challenge zone the puzzle card opens the current
// built-in puzzle, its intro is skipped, scripted fingers pull the missing
// pieces out of the tray onto the tiles of the map's stored solution, the
// race button opens the puzzle race, taps on the acceleration button crank the
// launcher, the car drives the puzzle's road to its end piece and the
// challenge is reported completed with the puzzle's time added and the
// challenge-cleared payoff shown; back in the challenge zone the puzzle card
// offers the next puzzle, which opens in its turn. The pieces are pulled through the engine's input
// and the card and the buttons tapped, as a scripted source (the camera is
// moved onto a gap it does not show, as the player pans it).
#include <algorithm>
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
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "framework/core/json/TamselJson.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/components/ScreenAnchor.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/scrolling/ItemContainer.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/views/View.h"
#include "game/builder/FTUXController.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/challenge_zone/ChallengeManager.h"
#include "game/challenge_zone/ChallengeZoneUIManager.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/PuzzleTimer.h"
#include "game/framework/events/ChallengeGameEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/grid/GridObject.h"
#include "game/puzzles/PuzzleIntroContext.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/puzzles/PuzzleModeUIManager.h"
#include "game/puzzles/SolvedPuzzle.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/mode/AccelerationUIController.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/ScriptedTouches.h"
#include "tests/support/TestPaths.h"

namespace PuzzleEndToEnd {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;
using Placement = PuzzleSegmentSolution::GridObjectPlacement;

// What the run showed.
struct PuzzleRun {
    int exitCode = -1;
    std::string summary;
    std::string firstPuzzle;          // the map the zone's puzzle card offered first
    std::string openedPuzzle;         // the stage the puzzle scene opened on
    std::vector<std::string> states;  // the puzzle scene's states in the order they started
    bool introSkipped = false;
    int piecesToLay = 0;  // the stored solution's pieces
    int piecesPulled = 0;
    bool raceValid = false;  // when the race button was fired
    int puzzleSeconds = -1;  // on the puzzle's clock then
    std::string raceStage;   // the stage the puzzle race opened on
    std::string payoffView;  // the screen the puzzle race led to
    int completions = 0;     // puzzle completions reported
    int completedSeconds = -1;
    int completedBefore = -1;  // challenges completed, before and after
    int completedAfter = -1;
    std::string nextPuzzle;    // the map the puzzle card offered after it
    std::string secondOpened;  // the stage the second puzzle scene opened on
};

using ScreenFingers::FlowIdle;
using ScreenFingers::GuiCamera;
using ScreenFingers::PixelOf;
using ScreenFingers::Pull;
using ScreenFingers::TapObject;
using ScreenFingers::TopViewKey;
using ScreenFingers::TouchesHandled;

/// The pieces of the map's first stored solution, each once, in gap order.
std::vector<Placement> StoredSolution(const std::string& stageId) {
    std::vector<Placement> laid;
    const auto text = Engine::FileUtil::ReadAll(std::filesystem::path(EngineTesting::ResourcesDir()) /
                                                ("ChallengeMode/Jsons/Puzzles/" + stageId + ".json"));
    if (!text) return laid;
    const Tamsel::Json::JsonValue map = Tamsel::Json::TamselJson::JSONDecode(*text);
    const Tamsel::Json::JsonObject* table = map.TryObject();
    const Tamsel::Json::JsonValue* stored = table != nullptr ? table->Find("SOLVED_PUZZLE") : nullptr;
    const std::string* solvedText = stored != nullptr ? stored->TryString() : nullptr;
    if (solvedText == nullptr) return laid;
    const std::optional<SolvedPuzzle> solved = SolvedPuzzle::FromJson(*solvedText, "PuzzleEndToEnd");
    if (!solved || solved->PuzzleSolutions().empty()) return laid;
    for (const PuzzleSegmentSolutionPtr& gap : solved->PuzzleSolutions().front().PuzzleSegmentSolutions())
        for (const Placement& placement : gap->GridObjectPlacements)
            if (std::none_of(laid.begin(), laid.end(),
                             [&](const Placement& other) { return other.IsPlacementEquals(placement); }))
                laid.push_back(placement);
    return laid;
}

/// The zone's card of the puzzles.
ChallengeManager* PuzzleCard() {
    for (ChallengeManager* card : Engine::FindObjectsOfType<ChallengeManager>())
        if (card->ChallengeType() == GameEnums::eChallengeType::PUZZLE) return card;
    return nullptr;
}

std::string CurrentStage() {
    const IModeStage* stage = RacingServices::Get<IModeStage>();
    return stage != nullptr ? stage->ModeStageId() : std::string();
}

class PuzzleEndToEndTest : public EngineTesting::EngineTest {
protected:
    static constexpr long kFrameLimit = 60 * 240;

    PuzzleRun Run() {
        auto run = std::make_shared<PuzzleRun>();
        RunnerOptions options;
        options.dataDir = dataDir().string();
        options.resourcesDir = EngineTesting::ResourcesDir();
        options.scene = "RXMainMenu";
        options.screen = {320, 180};
        options.frames = kFrameLimit;
        std::ostringstream out;
        std::ostringstream log;
        HeadlessRunner runner(options, {&out, &log, false});

        enum class Phase { Home, Zone, Puzzle, Build, Race, PuzzleRace, BackToZone, SecondPuzzle, Done };
        struct Drive {
            Phase phase = Phase::Home;
            long next = HeadlessRunner::START_UP_FRAMES + 30;
            std::vector<Placement> pieces;
            std::size_t laid = 0;
            int pans = 0;  // camera moves for the piece in hand
        };
        auto drive = std::make_shared<Drive>();
        const auto onCompleted = [run](ChallengeCompletedGameEvent& event) {
            if (event.ChallengeType != GameEnums::eChallengeType::PUZZLE) return;
            ++run->completions;
            run->completedSeconds = event.Seconds;
        };

        RunnerStep step;
        step.beforeFrames = [=] {
            Utilities::GameEventDispatcher::AddEventHandler<ChallengeCompletedGameEvent>({run.get(), onCompleted});
            return RunExitCode::Ok;
        };
        step.afterFrame = [run, drive](long frame) {
            auto* ftux = RacingServices::Get<FTUXController>();
            if (ftux != nullptr && !ftux->IsFtuxCompleted()) ftux->SkipFtux();  // the player has been through it
            auto* puzzle = Engine::FindObjectOfType<PuzzleModeContext>();
            if (puzzle != nullptr && puzzle->CurrentState() != nullptr) {
                const std::string id = puzzle->CurrentState()->StateID();
                if (run->states.empty() || run->states.back() != id) run->states.push_back(id);
            }
            if (frame < drive->next) return RunExitCode::Ok;
            auto* challenges = RacingServices::Get<ChallengeProgressionManager>();
            switch (drive->phase) {
                case Phase::Home: {
                    if (TopViewKey() != "RX_MAIN_MENU" || !FlowIdle() || challenges == nullptr) return RunExitCode::Ok;
                    challenges->ForceCompleteFtux();  // past the challenges' onboarding chapter too
                    run->completedBefore = challenges->TotalCompletedChallengesCount();
                    FlowManager::Instance()->TriggerAction("GO_TO_CHALLENGE_ZONE");
                    drive->phase = Phase::Zone;
                    drive->next = frame + 10;
                    return RunExitCode::Ok;
                }
                case Phase::Zone:
                case Phase::BackToZone: {
                    if (TopViewKey() != "CHALLENGE_ZONE" || !FlowIdle() || !TouchesHandled()) return RunExitCode::Ok;
                    ChallengeManager* card = PuzzleCard();
                    if (card == nullptr || card->ChallengeID().empty()) return RunExitCode::Ok;
                    if (drive->phase == Phase::Zone) {
                        run->firstPuzzle = card->ChallengeID();
                    } else {
                        run->nextPuzzle = card->ChallengeID();
                        if (challenges != nullptr) run->completedAfter = challenges->TotalCompletedChallengesCount();
                    }
                    // The card's tap: its timer then opens the puzzle.
                    const auto* zone = Engine::FindObjectOfType<ChallengeZoneUIManager>();
                    const Tamsel::UI::UIButton* button =
                        zone != nullptr ? zone->m_ChallengeButtonPuzzle.get() : nullptr;
                    drive->next =
                        frame + TapObject(GuiCamera(), button != nullptr ? button->transform() : nullptr) + 10;
                    drive->phase = drive->phase == Phase::Zone ? Phase::Puzzle : Phase::SecondPuzzle;
                    return RunExitCode::Ok;
                }
                case Phase::Puzzle: {
                    if (TopViewKey() != "PUZZLE_SCENE" || !FlowIdle() || puzzle == nullptr) return RunExitCode::Ok;
                    if (puzzle->CurrentState() == nullptr) return RunExitCode::Ok;
                    if (puzzle->CurrentState()->StateID() == "INTRO") {
                        if (auto* intro = Engine::FindObjectOfType<PuzzleIntroContext>())
                            run->introSkipped = intro->SkipIntro() || run->introSkipped;
                        drive->next = frame + 5;
                        return RunExitCode::Ok;
                    }
                    if (puzzle->CurrentState()->StateID() != "PLAY") return RunExitCode::Ok;
                    run->openedPuzzle = CurrentStage();
                    drive->pieces = StoredSolution(run->openedPuzzle);
                    run->piecesToLay = static_cast<int>(drive->pieces.size());
                    drive->phase = Phase::Build;
                    drive->next = frame + 60;  // the tray grown in and the camera settled
                    return RunExitCode::Ok;
                }
                case Phase::Build: {
                    if (puzzle == nullptr) return RunExitCode::Ok;
                    if (drive->laid >= drive->pieces.size()) {
                        drive->phase = Phase::Race;
                        return RunExitCode::Ok;
                    }
                    const Placement& piece = drive->pieces[drive->laid++];
                    GridScrollItemController* list =
                        puzzle->GetGridTrayController()->GetGridTray()->ScrollItemController();
                    Tamsel::UI::Scrollers::ItemContainer* cell = nullptr;
                    for (int i = 0; list != nullptr && i < list->ItemContainerCount() && cell == nullptr; ++i) {
                        auto* c = list->GetItemContainer(i);
                        if (c != nullptr && c->GetScrollDataItem() != nullptr &&
                            c->GetScrollDataItem()->ItemID() == piece.GridObjectID())
                            cell = c;
                    }
                    const Engine::Camera* gui = GuiCamera();
                    const Engine::Camera* grid = puzzle->GetBuilderModeCameraController()->MainCamera();
                    if (cell == nullptr || gui == nullptr || grid == nullptr) {
                        ADD_FAILURE() << "no tray cell for " << piece.GridObjectID();
                        drive->phase = Phase::Race;
                        return RunExitCode::Ok;
                    }
                    // The player pans the camera to a gap it does not show, clear of the tray.
                    const Engine::Vector2 to = PixelOf(grid, piece.Position());
                    const bool shown = to.x > 20.0f && to.x < 300.0f && to.y > 70.0f && to.y < 170.0f;
                    if (!shown && drive->pans < 3) {
                        ++drive->pans;
                        --drive->laid;
                        if (DynamicCameraHandler* camera =
                                puzzle->GetBuilderModeCameraController()->GetDynamicCameraHandler())
                            camera->SetCameraTargetPosition(piece.Position());
                        drive->next = frame + 60;
                        return RunExitCode::Ok;
                    }
                    drive->pans = 0;
                    ++run->piecesPulled;
                    // Let go where the solution stands the piece (the cropped map's coordinates, as stored).
                    drive->next =
                        frame + Pull(PixelOf(gui, cell->transform()->position()), PixelOf(grid, piece.Position())) + 30;
                    return RunExitCode::Ok;
                }
                case Phase::Race: {
                    auto* race = RacingServices::Get<RaceConfigurationManager>();
                    run->raceValid = race != nullptr && race->IsRaceValid();
                    if (puzzle != nullptr && puzzle->GetPuzzleTimer() != nullptr)
                        run->puzzleSeconds = puzzle->GetPuzzleTimer()->SecondsSpent();
                    auto* ui = puzzle != nullptr ? dynamic_cast<PuzzleModeUIManager*>(puzzle->GetBuilderModeUIManager())
                                                 : nullptr;
                    const Tamsel::UI::UIButton* button = ui != nullptr ? ui->m_RaceButton.get() : nullptr;
                    drive->next =
                        frame + TapObject(GuiCamera(), button != nullptr ? button->transform() : nullptr) + 10;
                    drive->phase = Phase::PuzzleRace;
                    return RunExitCode::Ok;
                }
                case Phase::PuzzleRace: {
                    if (run->raceStage.empty() && TopViewKey() == "PUZZLE_RACE_SCENE" && FlowIdle())
                        run->raceStage = CurrentStage();
                    // The launcher cranked by taps on the acceleration button; the car then drives the puzzle's
                    // road by itself.
                    if (auto* racing = Engine::FindObjectOfType<RacingModeContext>();
                        racing != nullptr && racing->CurrentState() != nullptr &&
                        racing->CurrentState()->StateID() == "COUNTDOWN")
                        for (AccelerationUIController* button : Engine::FindObjectsOfType<AccelerationUIController>())
                            if (button->IsShown()) {
                                drive->next =
                                    frame + TapObject(GuiCamera(), button->m_ColliderReferenceTransform.get()) + 6;
                                break;
                            }
                    if (run->completions == 0) return RunExitCode::Ok;
                    // The payoff follows the race; then back to the zone.
                    if (!FlowIdle() || TopViewKey() == "PUZZLE_RACE_SCENE") return RunExitCode::Ok;
                    run->payoffView = TopViewKey();
                    FlowManager::Instance()->TriggerAction("GO_TO_CHALLENGE_ZONE");
                    drive->phase = Phase::BackToZone;
                    drive->next = frame + 10;
                    return RunExitCode::Ok;
                }
                case Phase::SecondPuzzle: {
                    if (TopViewKey() != "PUZZLE_SCENE" || !FlowIdle() || puzzle == nullptr) return RunExitCode::Ok;
                    run->secondOpened = CurrentStage();
                    drive->phase = Phase::Done;
                    drive->next = frame + 10;
                    return RunExitCode::Ok;
                }
                case Phase::Done:
                    Engine::Application::Quit();
                    return RunExitCode::Ok;
            }
            return RunExitCode::Ok;
        };
        step.afterRun = [=] {
            Utilities::GameEventDispatcher::RemoveEventHandler<ChallengeCompletedGameEvent>({run.get(), onCompleted});
            return RunExitCode::Ok;
        };
        runner.AddStep(std::move(step));
        run->exitCode = static_cast<int>(runner.Run());
        run->summary = out.str() + log.str();
        return *run;
    }
};

}  // namespace PuzzleEndToEnd

using PuzzleEndToEnd::PuzzleEndToEndTest;

TEST_F(PuzzleEndToEndTest, APuzzleIsCompletedByFingersRacedAndTheNextOneOffered) {
    const PuzzleEndToEnd::PuzzleRun run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.summary;
    ASSERT_FALSE(run.firstPuzzle.empty()) << "the zone offered a puzzle";
    EXPECT_EQ(run.openedPuzzle, run.firstPuzzle) << "the card opens its puzzle";
    EXPECT_TRUE(run.introSkipped);
    const std::vector<std::string> road = {"INTRO", "PLAY"};  // the others last no frame
    auto at = run.states.begin();
    for (const std::string& state : road) {
        at = std::find(at, run.states.end(), state);
        EXPECT_NE(at, run.states.end()) << state << " in order";
    }
    EXPECT_GE(run.piecesToLay, 1);
    EXPECT_EQ(run.piecesPulled, run.piecesToLay);
    EXPECT_TRUE(run.raceValid) << "the pulled pieces fill every gap";
    EXPECT_EQ(run.raceStage, "TamselQEV_TempStageId") << "the race runs the layout saved from the puzzle";
    EXPECT_EQ(run.completions, 1) << "the car reached the end piece";
    EXPECT_GE(run.completedSeconds, run.puzzleSeconds) << "the puzzle's time is added to the race's";
    EXPECT_EQ(run.completedAfter, run.completedBefore + 1);
    EXPECT_EQ(run.payoffView, "CHALLENGE_CLEARED_SCENE") << "a cleared puzzle shows the challenge-cleared payoff";
    EXPECT_FALSE(run.nextPuzzle.empty());
    EXPECT_NE(run.nextPuzzle, run.firstPuzzle) << "the progression moved on";
    EXPECT_EQ(run.secondOpened, run.nextPuzzle);
}
