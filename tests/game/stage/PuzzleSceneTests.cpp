// The puzzle scene opened through the flow on a built-in puzzle map: its
// services and state chain, the missing pieces taken off the grid, the tray
// from the map's limits, the deletion count, and the way to the puzzle race
// once the puzzle is complete (the layout saved as the temporary stage).
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderModeBuildStates.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeState.h"
#include "game/builder/FTUXController.h"
#include "game/challenges/PuzzleTimer.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/grid/components/PuzzleDataComponent.h"
#include "game/grid/files/GridDataManager.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/puzzles/PuzzleModeUIManager.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/TrackColorHandler.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/Stage.h"
#include "game/stage/status/GameStatus.h"
#include "game/tracks/validation/PuzzleRaceConfigurationManager.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Racing::Grids::Component::PuzzleDataComponent;

// Opens the puzzle scene past its intro and leaves the puzzle in a play state for the tests to
// work on. The vehicle progression service is set up first because the puzzle takes its default
// car from it; OpenPuzzle then runs frames until the puzzle can be played, and MissingPieces reads
// the gaps from the grid object manager before and after the puzzle is completed.
class PuzzleSceneTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
        Engine::Screen::SetResolution(1024, 768);
        progression = std::make_shared<VehicleProgressionManager>();
        // Registered before a test opens the scene. A test that wants a puzzle without a car takes
        // the service out again before it calls OpenPuzzle.
        RacingServices::Set(progression);
        progression->Initialize();
    }
    void TearDown() override {
        // The fixture's own shared pointer keeps the manager alive even when a test has already
        // taken it out of the services, so the clean-up can run in either case. The service slot
        // is emptied before the base class tears down.
        progression->CleanUp();
        RacingServices::Set<VehicleProgressionManager>(nullptr);
        EngineTest::TearDown();
    }

    std::shared_ptr<VehicleProgressionManager> progression;  // the cars the puzzle chooses from

    /// The puzzle scene on the map, its intro skipped; frames until its context builds.
    PuzzleModeContext* OpenPuzzle(const std::string& stageId) {
        GameStatus::Instance()->SetSelectedStageId(stageId);
        auto& flow = *Tamsel::Flow::FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "PUZZLE_SCENE");
        flow.Launch();
        for (int i = 0; i < 60; ++i) {
            Frame();
            auto* context = Engine::FindObjectOfType<PuzzleModeContext>();
            // The state is read once per frame, before a possible SetState. A frame that leaves
            // INTRO therefore still compares the old state below, and the wait needs at least one
            // more frame to see a play state.
            const MachineState* state = context != nullptr ? context->CurrentState() : nullptr;
            if (state != nullptr && state->StateID() == "INTRO")
                context->SetState(eBuilderModeStateID::PUZZLE_TUTORIAL);
            if (state != nullptr && (state->StateID() == "PLAY" || state->StateID() == "FTUX_PLAY")) return context;
        }
        // Reached when no play state came up within 60 frames. The result is then null or a
        // context in some other state, so callers check for null first and check the state
        // themselves where it matters.
        return Engine::FindObjectOfType<PuzzleModeContext>();
    }

    // Keeps the snapping objects whose puzzle data marks them as missing from the player's track.
    // Empty references and objects without puzzle data are passed over. The result holds plain
    // pointers in the manager's order and owns nothing.
    static std::vector<GridObject*> MissingPieces() {
        std::vector<GridObject*> missing;
        for (const auto& ref : RacingServices::Get<GridObjectManager>()->SnappingGridObjects())
            if (const auto* data = ref ? ref->GetGridObjectComponent<PuzzleDataComponent>() : nullptr)
                if (data->IsPlayerMissingTrack) missing.push_back(ref.get());
        return missing;
    }
};

TEST_F(PuzzleSceneTest, APuzzleOpensWithItsGapsOpenAndItsTrayFromTheMapsLimits) {
    PuzzleModeContext* puzzle = OpenPuzzle("CHAPTER01_01");
    ASSERT_NE(puzzle, nullptr);
    ASSERT_NE(puzzle->CurrentState(), nullptr);
    EXPECT_EQ(puzzle->CurrentState()->StateID(), "PLAY")
        << "without an onboarding the onboarding's play state ends at once";
    // The service is registered under the base type, so a plain lookup would not tell the puzzle's
    // kind from the builder's. The cast gives null both for a missing service and for one of the
    // wrong kind; the UI manager below is checked in the same way.
    EXPECT_NE(dynamic_cast<PuzzleRaceConfigurationManager*>(RacingServices::Get<RaceConfigurationManager>()), nullptr);
    EXPECT_NE(dynamic_cast<PuzzleModeUIManager*>(puzzle->GetBuilderModeUIManager()), nullptr);
    ASSERT_NE(puzzle->GetPuzzleTimer(), nullptr);
    EXPECT_TRUE(puzzle->GetPuzzleTimer()->IsCounting())
        << "the onboarding's play state started the clock, and it runs on";

    const std::vector<GridObject*> missing = MissingPieces();
    // Without a missing piece the loop below would have nothing to check and would pass.
    ASSERT_FALSE(missing.empty());
    for (const GridObject* piece : missing) EXPECT_FALSE(piece->IsAttachedToGrid()) << piece->ItemID();
    EXPECT_FALSE(RacingServices::Get<RaceConfigurationManager>()->IsRaceValid()) << "the gaps are open";

    const TrayData& tray = puzzle->GetTrayData(true);
    EXPECT_TRUE(tray.IgnoreItemAvailability()) << "every puzzle piece is offered, unlocked or not";
    // The map's limits count its own pieces, the hidden missing ones included: both gaps' items are offered.
    EXPECT_EQ(tray.ItemIds(), (std::vector<std::string>{"1x1_SmallCrossroad", "1x1_Straight"}));

    // The map's locked road shows the locked colour; the player's pieces do not.
    int lockedRoads = 0;
    for (const auto& ref : RacingServices::Get<GridObjectManager>()->SnappingGridObjects()) {
        const auto* data = ref ? ref->GetGridObjectComponent<PuzzleDataComponent>() : nullptr;
        // Narrows the walk to the locked straights. The count rises only past this filter, so the
        // check after the loop fails when no piece matched and no colour was looked at.
        if (data == nullptr || !data->IsLocked || ref->ItemID() != "1x1_Straight") continue;
        ++lockedRoads;
        const auto filters = ref->Visual()->GetAllAssetsOfType<Engine::MeshFilter>();
        // One matching mesh is enough. It must be a recoloured duplicate, told by the suffix of
        // its name, and its first vertex must have the locked colour's red; the test for empty
        // colours has to come before front(). The colour table runs to 255 and mesh colours to 1,
        // hence the division: a red of 51 would be 0.2 in the mesh.
        const bool coloured = std::any_of(filters.begin(), filters.end(), [](const Engine::MeshFilter* filter) {
            const auto mesh = filter->sharedMesh();
            return mesh && mesh->name().ends_with(TrackColorHandler::DUPLICATE_SUFFIX) && !mesh->colors().empty() &&
                   mesh->colors().front().r ==
                       TrackColorHandler::TrackTypeToColor(TrackColorHandler::eTrackColorType::LOCKED) / 255.0f;
        });
        EXPECT_TRUE(coloured) << "a locked straight's road in the locked colour";
    }
    EXPECT_GT(lockedRoads, 0);

    // The onboarding's car, on the start piece, hidden until the intro shows it.
    ASSERT_NE(puzzle->DefaultVehicle(), nullptr);
    const auto onboardingCar =
        progression->GetVehicleDefinition(static_cast<GameEnums::eVehicleID>(PuzzleModeContext::FTUX_VEHICLE));
    EXPECT_EQ(puzzle->DefaultVehicle(), onboardingCar != nullptr ? onboardingCar : progression->GetTutorialVehicle())
        << "the onboarding's car, or the first of the unlock order when the car list lacks it";
    if (const VehicleComponent* car = puzzle->GetPuzzleVehicle()) {
        EXPECT_FALSE(car->gameObject()->activeSelf());
        const GridObject* carObject = car->gameObject()->GetComponent<GridObject>();
        // Either is enough: a car that has no touch handler, or one whose touches are locked.
        EXPECT_TRUE(carObject->TouchHandler() == nullptr || carObject->LockTouches()) << "the player cannot drag it";
    } else {
        ADD_FAILURE() << "the car was not placed";
    }

    // Every manual deletion counts, one each.
    for (int i = 0; i < 2; ++i)
        GridObjectManualDeletionEvent::Dispatch(nullptr, GridObjectManualDeletionEvent::eManualDeletionType::UI);
    EXPECT_EQ(puzzle->TrackPiecesDeleted(), 2);
    EXPECT_EQ(puzzle->EndShotTriggerTreshold(), std::numeric_limits<float>::max())
        << "no end shot before the cinematic camera";
}

TEST_F(PuzzleSceneTest, ACompletedPuzzleSavesItsLayoutAsTheTemporaryStageAndOpensThePuzzleRace) {
    PuzzleModeContext* puzzle = OpenPuzzle("CHAPTER01_01");
    ASSERT_NE(puzzle, nullptr);
    auto* ui = dynamic_cast<PuzzleModeUIManager*>(puzzle->GetBuilderModeUIManager());
    ASSERT_NE(ui, nullptr);
    // Fills the gaps in one call. No frame runs before the two checks, so the race configuration
    // has to be valid as soon as the call returns.
    ui->CompletePuzzle();
    EXPECT_TRUE(RacingServices::Get<RaceConfigurationManager>()->IsRaceValid()) << "every gap filled";
    EXPECT_TRUE(MissingPieces().empty());

    // Tiles of the cropped grid (columns 5..11, 7 wide) take their full-width (20) numbers.
    const Grid* grid = RacingServices::Get<Grid>();
    ASSERT_NE(grid, nullptr);
    // Tiles are numbered from 1, row by row. With 7 columns, tile 8 begins the second row and tile
    // 21 ends the third. The pointers are taken before the race button is fired, because
    // afterwards the same tiles answer to other numbers.
    Tile* first = grid->GetTileFromIndex(1);
    Tile* secondRow = grid->GetTileFromIndex(8);
    Tile* thirdRowLast = grid->GetTileFromIndex(21);
    ASSERT_TRUE(first != nullptr && secondRow != nullptr && thirdRowLast != nullptr);

    // The renumbering, the temporary stage, the player's data and the stopped clock are all
    // checked without a frame in between, so they have to be done when this call returns.
    ui->TriggerRaceButton();
    EXPECT_EQ(first->TileIndex(), 1);
    // Tile 8 is in column 0 of row 1, since 7 mod 7 is 0 and 7 div 7 is 1, which gives 0 + 1 x 20
    // + 1 = 21. Tile 1 is the first in both widths and keeps its number, and tile 21 becomes 6 + 2
    // x 20 + 1 = 47.
    EXPECT_EQ(secondRow->TileIndex(), 21);
    EXPECT_EQ(thirdRowLast->TileIndex(), 47) << "(21 - 1) mod 7 + ((21 - 1) div 7) x 20 + 1";
    const Stage* stage = RacingServices::Get<Stage>();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->StageId(), "TamselQEV_TempStageId");
    // The stage service and the game status must name the same stage, or the race would select
    // another layout than the one just saved.
    EXPECT_EQ(GameStatus::Instance()->SelectedStageId(), "TamselQEV_TempStageId");
    EXPECT_FALSE(puzzle->GetPuzzleTimer()->IsCounting()) << "the puzzle's clock stopped";
    const auto player = GameStatus::Instance()->GetPlayerData(GameEnums::ePlayerID::PLAYER_ONE);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsHuman());
    EXPECT_EQ(player->VehicleDefinition(), puzzle->DefaultVehicle());
    // The new numbers put the cropped grid's first column in column 0, so the saved bounds have to
    // start there too and no longer at column 5.
    EXPECT_EQ(RacingServices::Get<GridDataManager>()->LeftOverrideBoundsColumn, 0)
        << "the bounds shifted to the left edge";
    // The action key is read one frame after the button, unlike the checks above.
    Frame();
    EXPECT_EQ(Tamsel::Flow::FlowManager::Instance()->LastUsedActionKey(), "GO_TO_PUZZLE_RACE_SCENE");
}

// Passes time by calling the play state's update with chosen steps, so half a minute goes by
// without running a frame and the moment the line is due is known exactly.
TEST_F(PuzzleSceneTest, AQuietUnsolvedPuzzleSaysItsIdleLineInPlaceOfTheBuilders) {
    PuzzleModeContext* puzzle = OpenPuzzle("CHAPTER01_01");
    ASSERT_NE(puzzle, nullptr);
    auto* play = dynamic_cast<BuilderModePlayState*>(puzzle->CurrentState());
    ASSERT_NE(play, nullptr);
    // Counts by the start of the name, so different lines of the same group count alike. As the
    // record is not emptied between tests, the check on the builder's line also covers what
    // earlier tests in the same run have played.
    const auto idleLinesSoFar = [] {
        int lines = 0;
        for (const auto& line : VOController::PlayedVoiceOvers()) {
            EXPECT_NE(line.Name, BuilderModeContext::IDLE_VO_KEY) << "the builder's idle line stays silent";
            if (line.Name.starts_with("PUZZLE_CHALLENGE_IDLE")) ++lines;
        }
        return lines;
    };
    // The lines played since the puzzle opened (the record outlives a test).
    const int before = idleLinesSoFar();
    const auto idleLines = [&] { return idleLinesSoFar() - before; };
    ASSERT_TRUE(play->PuzzleIdleTimer().IsStarted());
    // One second short of the interval nothing may be said. The next step brings the total to 29 +
    // 1.5 = 30.5 seconds, which passes the interval once, so exactly one line is due.
    play->UpdateState(BuilderModePlayState::PUZZLE_IDLE_VO_INTERVAL - 1.0f);
    EXPECT_EQ(idleLines(), 0);
    play->UpdateState(1.5f);
    EXPECT_EQ(idleLines(), 1) << "30 quiet seconds";
    EXPECT_TRUE(play->PuzzleIdleTimer().IsStarted()) << "and the spell starts again";

    auto* ui = dynamic_cast<PuzzleModeUIManager*>(puzzle->GetBuilderModeUIManager());
    ASSERT_NE(ui, nullptr);
    ui->CompletePuzzle();
    // More than a full interval on the restarted timer would bring a second line if the puzzle
    // were still unsolved.
    play->UpdateState(BuilderModePlayState::PUZZLE_IDLE_VO_INTERVAL + 1.0f);
    EXPECT_EQ(idleLines(), 1) << "a solved puzzle has nothing to say";
}

TEST_F(PuzzleSceneTest, WithoutACarTheSolvedPuzzleStaysInItsScene) {
    // Has to come before the puzzle opens, so that the context finds no car to choose. TearDown
    // still cleans the manager up through the fixture's own pointer.
    RacingServices::Set<VehicleProgressionManager>(nullptr);
    PuzzleModeContext* puzzle = OpenPuzzle("CHAPTER01_01");
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->DefaultVehicle(), nullptr);
    auto* ui = dynamic_cast<PuzzleModeUIManager*>(puzzle->GetBuilderModeUIManager());
    ASSERT_NE(ui, nullptr);
    ui->CompletePuzzle();
    ui->TriggerRaceButton();
    // The puzzle is complete here, so the missing car is the one thing that stops the race. The
    // stage keeps its id and the clock runs on, which shows that the button was turned down before
    // anything was saved.
    EXPECT_NE(RacingServices::Get<Stage>()->StageId(), "TamselQEV_TempStageId") << "nothing is saved";
    EXPECT_TRUE(puzzle->GetPuzzleTimer()->IsCounting());
}

TEST_F(PuzzleSceneTest, APuzzleWithoutBoundsIsSavedUnrenumberedWithAnError) {
    ASSERT_NE(OpenPuzzle("CHAPTER01_01"), nullptr);
    // A width of zero makes the map one without bounds. Tile 8 then keeps its number, where the
    // same tile of the bounded map becomes 21.
    RacingServices::Get<GridDataManager>()->OverrideWidth = 0;
    Tile* tile = RacingServices::Get<Grid>()->GetTileFromIndex(8);
    ASSERT_NE(tile, nullptr);
    // Starts once the scene is open, so messages from the opening cannot be taken for the error
    // that CleanupStage has to log.
    Engine::ScopedLogCapture log;
    PuzzleModeUIManager::CleanupStage(nullptr);
    EXPECT_EQ(tile->TileIndex(), 8);
    const auto entries = log->Entries();
    // Type and text must match in the same entry; other entries in the log do not matter.
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const auto& entry) {
        return entry.type == Engine::LogType::Error && entry.message.find("no bounds") != std::string::npos;
    }));
}

}  // namespace
