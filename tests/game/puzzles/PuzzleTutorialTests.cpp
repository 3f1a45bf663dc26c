// The puzzle tutorial on a small puzzle: start, straight, the tutorial gap,
// a second gap and a straight, driving up the grid (+z) from tile (2, 0).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "game/builder/TrayData.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleCrashEvents.h"
#include "game/framework/events/VehicleCrossingFinishLineGameEvent.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/puzzles/PuzzleModeTrackTutorialState.h"
#include "game/puzzles/PuzzleSequenceTypes.h"
#include "game/puzzles/PuzzleTutorialStates.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/puzzles/PuzzleSceneTest.h"

namespace PuzzleTesting {
namespace {

using Tamsel::Racing::ePuzzleTutorialStateID;
using Tamsel::Racing::MachineContext;
using Tamsel::Racing::MachineState;
using Tamsel::Racing::PuzzleModeTrackTutorialState;
using Tamsel::Racing::PuzzleTutorialCarDemoState;
using Tamsel::Racing::PuzzleTutorialContext;
using Tamsel::Racing::PuzzleTutorialHandHintState;
using Tamsel::Racing::PuzzleTutorialPiecePlacedState;
using Tamsel::Racing::VehicleComponent;
using Tamsel::Racing::VehicleManager;
using Tamsel::Racing::Grids::Component::TutorialVOs;
namespace Utilities = Tamsel::Racing::Utilities;

// Runs the tutorial against a real grid, race and tray limits, from the check of the map's data to
// the hand-over to normal play. Two state machines work together: `scene` holds the host state and
// the state that follows it, while `machine` holds the tutorial's steps. A test gives the straight
// its limit, makes the host, and calls OnGameStart, which decides whether the tutorial will run,
// before it enters a state. When the tutorial machine ends, the host restores what it changed and
// moves `scene` on. Some tests enter a single step directly, or call a static helper without any
// machine.
constexpr const char* kStraight = "1x1_Straight";

class PuzzleTutorialTest : public PuzzleSceneTest {
protected:
    // The base scene must stand before Build can lay pieces on it. The step list is emptied
    // because a test can build several scenes, and `steps[0]` must then be a step of the newest
    // one rather than a pointer into a scene that is gone.
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        Tamsel::Racing::RegisterPuzzleSequenceTypes();
        steps.clear();
        Build();
    }
    // Undoes this class's own services before the base scene goes. Vehicles are unregistered from
    // the front until none is left, since the list shrinks with each call, and the cars are
    // cleaned up after that. The pointers are reset so that a later scene in the same test starts
    // without a wrapper or vehicle manager.
    void TearDown() override {
        if (wrapper) {
            RacingServices::Remove<Tamsel::Racing::GameSceneContextWrapperService>();
            wrapper = nullptr;
        }
        if (vehicles) {
            while (vehicles->TotalNumVehicles() > 0) vehicles->UnRegisterVehicle(vehicles->GetVehicle(0));
            for (const Engine::Ref<GridObject>& car : cars)
                if (car) car->CleanUp();
            cars.clear();
            RacingServices::Remove<VehicleManager>();
            vehicles.reset();
        }
        PuzzleSceneTest::TearDown();
    }

    /// The puzzle; the gap at (2, 2) is the tutorial piece, taught completely unless a case spoils it.
    void Build() {
        // The track is five pieces long, and the fourth value after the item id, the flag, marks
        // the two missing ones at (2, 2) and (2, 3). Tests rely on the indexes: `pieces[1]` is the
        // straight before the gap and `pieces[2]` the tutorial piece.
        MakePuzzleScene();
        pieces = PlacePuzzle({{"RaceStartX1_5", 2, 0, 0, false},
                              {kStraight, 2, 1, 0, false},
                              {kStraight, 2, 2, 0, true},
                              {kStraight, 2, 3, 0, true},
                              {kStraight, 2, 4, 0, false}});
        tutorial = pieces[2];
        data = tutorial->GetGridObjectComponent<PuzzleDataComponent>();
        data->IsTutorialPiece = true;
        // All four keys are filled in because a single empty one is enough for the data check to
        // refuse the tutorial.
        data->TutorialVO = TutorialVOs{"INTRO", "HINT", "DEMO", "OUTRO"};
        // Between the straight and the gap, facing up the track.
        data->TutorialPieceCarDemoAnchorPosition = TileAtCell(2, 1) + Vector3(0.0f, 0.0f, 5.0f);
        // The direction matters as much as the position: the demonstration needs road behind the
        // anchor for the car and road ahead of it to drive onto.
        data->TutorialPieceCarDemoAnchorForward = Vector3(0.0f, 0.0f, 1.0f);
    }
    /// A fresh scene, built again.
    void Rebuild() { NextScene(); }
    // The default of 4 equals the number of straights Build lays, missing ones included. The limit
    // is therefore already reached, and the player could place none unless the tutorial raises it.
    void GiveLimit(int limit = 4) { gridObjects->SetItemMaxInstancesOverride(kStraight, limit); }
    /// The scene's puzzle context, its map listing the straights and two curves for the tray.
    Tamsel::Racing::PuzzleModeContext* MakePuzzleContext() {
        // The wrapper is given its context before it is registered as a service, so whoever looks
        // it up finds the puzzle context in it.
        auto* root = Engine::GameObject::Create("PuzzleMode");
        auto* puzzle = root->AddComponent<Tamsel::Racing::PuzzleModeContext>();
        wrapper = root->AddComponent<Tamsel::Racing::GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(puzzle);
        RacingServices::Set<Tamsel::Racing::GameSceneContextWrapperService>(wrapper);
        auto limits = std::make_shared<Tamsel::Json::JsonObject>();
        // This is the map's own list. The limit that decides what is left in the tray is the
        // override from GiveLimit: with 4 allowed and four straights registered, the straight
        // drops out of the full tray even though 5 is written here.
        limits->Set(kStraight, 5);
        limits->Set("1x1_Curve", 2);
        // Fetched from the services because this class's `data` member is the tutorial piece's
        // component and hides the base scene's member of that name.
        auto* grid = RacingServices::Get<GridDataManager>();
        grid->GridSaveData = std::make_shared<Tamsel::Json::JsonObject>();
        grid->GridSaveData->Set(Tamsel::Racing::Grids::GridSaveLoadHandler::TRAY_ITEMS_LIMITS_KEY, limits);
        gridObjects->SetItemMaxInstancesOverride("1x1_Curve", 2);
        return puzzle;
    }

    /// The host in a machine of its own, with a tutorial machine holding the given steps.
    template <typename... S>
    void MakeHost() {
        // Both states are added before the machine is initialized, and the machine is told not to
        // start by itself, so a test can call OnGameStart first and then enter the host when it
        // chooses.
        auto* root = Engine::GameObject::Create("Puzzle");
        scene = root->AddComponent<MachineContext>();
        host = Engine::GameObject::Create("Tutorial", root->transform())->AddComponent<PuzzleModeTrackTutorialState>();
        host->SetBuilderModeStateID(Tamsel::Racing::eBuilderModeStateID::PUZZLE_TUTORIAL);
        after = Engine::GameObject::Create("After", root->transform())->AddComponent<MachineState>();
        after->SetStateID("FTUX_PLAY");
        // This is where the host goes when the tutorial ends or cannot run, so a test recognises
        // the hand-over by `after` being the current state.
        host->SetNextStateReference(after);
        scene->AddState(host);
        scene->AddState(after);
        scene->SetStartMachineOnInitialize(false);
        scene->Initialize();
        // The tutorial machine sits on an object of its own and does not start by itself either.
        // With an empty list of step types it gets no steps, which suits a test that swaps in
        // another machine afterwards.
        auto* machineRoot = Engine::GameObject::Create("TutorialMachine");
        machine = machineRoot->AddComponent<PuzzleTutorialContext>();
        machine->SetStartMachineOnInitialize(false);
        (AddStep<S>(), ...);
        host->SetTutorialContext(machine);
    }
    // Steps share the machine's object and are recorded in the order of the template arguments, so
    // `steps[0]` is the first type named. Their state ids are set by the tests, before the machine
    // is asked to enter a step by id.
    template <typename S>
    S* AddStep() {
        auto* step = machine->gameObject()->AddComponent<S>();
        machine->AddState(step);
        steps.push_back(step);
        return step;
    }
    // Looks at the tile's snapped object, so it tells whether a piece occupies the tile, not which
    // one.
    bool TileHolds(int column, int row) const {
        return handler->GetTileFromWorldPosition(TileAtCell(column, row))->SnappingGridObject() != nullptr;
    }
    // The vehicle manager is created with the first car and shared by later ones, so a test
    // without cars runs without that service.
    VehicleComponent* MakeCar(int column, int row) {
        if (!vehicles) {
            vehicles = std::make_shared<VehicleManager>();
            RacingServices::Set(vehicles);
        }
        auto* root = Engine::GameObject::Create("Car");
        root->transform()->setPosition(TileAtCell(column, row));
        // The object is off while the grid object is added and given its id, so the id is already
        // there when the object is switched on.
        root->SetActive(false);
        auto* gridObject = root->AddComponent<GridObject>();
        gridObject->SetItemIDValue("Car");
        root->SetActive(true);
        auto* car = root->AddComponent<VehicleComponent>();
        car->SetVehicleDefinition(Engine::DataAsset::CreateInstance<Tamsel::Racing::VehicleDefinition>());
        gridObject->AddGridObjectComponent(car, true, false);
        vehicles->RegisterVehicle(gridObject, car, false);
        cars.emplace_back(gridObject);
        return car;
    }

    std::vector<GridObject*> pieces;
    GridObject* tutorial = nullptr;
    // The data component of the current tutorial piece. Build sets it again for a new scene, so it
    // must be read after a Rebuild and not kept from before.
    PuzzleDataComponent* data = nullptr;
    MachineContext* scene = nullptr;
    PuzzleModeTrackTutorialState* host = nullptr;
    MachineState* after = nullptr;
    PuzzleTutorialContext* machine = nullptr;
    std::vector<MachineState*> steps;
    std::shared_ptr<VehicleManager> vehicles;
    // Held as engine references rather than plain pointers, so that TearDown can test whether a
    // car still exists before cleaning it up.
    std::vector<Engine::Ref<GridObject>> cars;
    Tamsel::Racing::GameSceneContextWrapperService* wrapper = nullptr;
};

// The problem text is matched by a fragment, so the wording around it may change but the named
// cause may not. An empty fragment means the check must return no problem at all.
TEST_F(PuzzleTutorialTest, AMapMustGiveTheTutorialPieceItsLimitVoiceOversAndRoadForTheDemonstration) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* problem;  // empty: the tutorial can run
    };
    // The lambdas capture the fixture and read `data` when they run. That is after Rebuild, so
    // they spoil the new scene's piece and not the one that stood when the table was made.
    const std::vector<Case> cases = {
        {"everything given", [this] { GiveLimit(); }, ""},
        {"no limit in the map", [] {}, "TrayItemsLimitsData"},
        {"no voice-over record",
         [this] {
             GiveLimit();
             data->TutorialVO.reset();
         },
         "voice-over"},
        {"a voice-over key left empty",
         [this] {
             GiveLimit();
             data->TutorialVO->m_TutorialCarDemoVO.clear();
         },
         "voice-over"},
        {"the anchor over bare ground",
         [this] {
             GiveLimit();
             data->TutorialPieceCarDemoAnchorPosition = TileAtCell(10, 10);
         },
         "demonstration tiles"},
        {"the anchor at the open end of the track",
         [this] {
             GiveLimit();
             // The north edge of the last straight, at z 45: there is road behind the anchor but
             // none ahead for the car to drive onto.
             data->TutorialPieceCarDemoAnchorPosition = TileAtCell(2, 4) + Vector3(0.0f, 0.0f, 5.0f);
         },
         "demonstration tiles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case keeps one case's limit or spoiled data from reaching the next.
        // The limit is lost as well, which is why the cases give it again.
        Rebuild();
        c.spoil();
        const std::string problem = PuzzleModeTrackTutorialState::CheckTutorialData(tutorial);
        if (std::string(c.problem).empty())
            EXPECT_EQ(problem, "");
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
}

TEST_F(PuzzleTutorialTest, AMapLackingTutorialDataIsPlayedWithoutTheTutorialAndSaysWhy) {
    GiveLimit();
    MakePuzzleContext();
    // Spoiled before OnGameStart, because that call makes the decision. The limit is valid here,
    // so the missing voice-over record is the one thing that stops the tutorial.
    data->TutorialVO.reset();
    MakeHost<Tamsel::Racing::PuzzleTutorialStartState>();
    Engine::ScopedLogCapture log;
    host->OnGameStart();
    EXPECT_FALSE(host->WillTriggerTutorial());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "cannot be taught")) << "the map's fault is logged";
    EXPECT_EQ(gridObjects->TrayItemLimitsOverride().at(kStraight), 4) << "the limit stays the map's";

    // The count is noted just before the state is entered, so validations made while building the
    // scene do not satisfy the check at the end.
    const int validations = updates;
    scene->SetState(host->StateID());
    EXPECT_EQ(scene->CurrentState(), after) << "the state ends at once";
    EXPECT_FALSE(TileHolds(2, 3)) << "the hidden missing piece is taken off";
    EXPECT_TRUE(TileHolds(2, 2)) << "the tutorial piece is not the host's to take off";
    EXPECT_GT(updates, validations) << "the race is validated";
}

TEST_F(PuzzleTutorialTest, TheTutorialLetsExactlyOneMorePieceInAndGivesTheLimitBackWhenDone) {
    // Written out although it is the default, because the test follows the number: 4 before the
    // tutorial, 5 while it runs and 4 again at the end.
    GiveLimit(4);
    Tamsel::Racing::PuzzleModeContext* puzzle = MakePuzzleContext();
    puzzle->GetTrayData(true);
    MakeHost<Tamsel::Racing::PuzzleTutorialStartState>();
    static_cast<Tamsel::Racing::PuzzleTutorialStartState*>(steps[0])->SetPuzzleTutorialStateID(
        ePuzzleTutorialStateID::START_STATE);
    host->OnGameStart();
    ASSERT_TRUE(host->WillTriggerTutorial());
    // The host remembers the map's limit before raising it; this is the value it later gives back.
    EXPECT_EQ(host->CurrentTrayMaxLimit(), 4);
    EXPECT_EQ(gridObjects->TrayItemLimitsOverride().at(kStraight), 5) << "four straights registered, one more allowed";
    EXPECT_EQ(machine->TutorialPiece(), tutorial);
    EXPECT_EQ(puzzle->GetTrayData(false).ItemIds(), std::vector<std::string>{kStraight}) << "the tutorial item alone";

    // Entering the host is what starts the tutorial machine at its start step.
    scene->SetState(host->StateID());
    EXPECT_EQ(scene->CurrentState(), host) << "the host waits for the tutorial";
    EXPECT_EQ(machine->CurrentState(), steps[0]);
    EXPECT_TRUE(TileHolds(2, 3)) << "the missing pieces stay until the piece is placed";

    // Ends the tutorial without playing its steps. The checks that follow cover what the host owes
    // the puzzle: the old limit, the full tray and the move to the next state.
    machine->TriggerTutorialEnd();
    EXPECT_EQ(gridObjects->TrayItemLimitsOverride().at(kStraight), 4);
    EXPECT_EQ(puzzle->GetTrayData(false).ItemIds(), std::vector<std::string>{"1x1_Curve"})
        << "the whole tray again, refreshed: the four straights have reached their limit";
    EXPECT_EQ(scene->CurrentState(), after);
    machine->TriggerTutorialEnd();  // the callback fired once and is gone
    EXPECT_EQ(scene->CurrentState(), after);
}

TEST_F(PuzzleTutorialTest, OnlyTheTargetTilesAcceptAPieceUntilTheTutorialItemCoversThem) {
    GiveLimit();
    MakeHost<PuzzleTutorialHandHintState>();
    auto* hint = static_cast<PuzzleTutorialHandHintState*>(steps[0]);
    // The id must be set before the machine is asked for the step by that id further down.
    hint->SetPuzzleTutorialStateID(ePuzzleTutorialStateID::HANT_HINT);
    // One tile is locked before the hint begins. It shows that ending the hint restores the
    // earlier locks rather than unlocking the whole grid.
    Tile* lockedByMap = handler->GetTileFromWorldPosition(TileAtCell(7, 7));
    lockedByMap->SetIsLocked(true);
    host->OnGameStart();
    // Enters the hint directly, without passing through the steps that come before it in play.
    machine->SetState(ePuzzleTutorialStateID::HANT_HINT);

    Tile* target = handler->GetTileFromWorldPosition(TileAtCell(2, 2));
    // A straight covers a single tile, so the one tile under the tutorial piece is the whole
    // target.
    ASSERT_EQ(hint->TargetTiles(), std::vector<Tile*>{target});
    for (const Engine::Ref<Tile>& tile : handler->GetGrid()->Tiles())
        EXPECT_EQ(tile->IsLocked(), tile.get() != target) << "tile " << tile->TileIndex();

    GridObject* elsewhere = MakeObject(kStraight);
    elsewhere->transform()->setPosition(TileAtCell(5, 5));
    EXPECT_FALSE(Tamsel::Racing::Grids::GridObjectPlacement::CanSnapGridObjectAtCurrentPosition(elsewhere, handler))
        << "the tutorial item dropped off the target tiles finds them locked";
    // The same object is moved onto the target, so the place is the only difference from the
    // refused attempt.
    elsewhere->transform()->setPosition(TileAtCell(2, 2));
    EXPECT_TRUE(Tamsel::Racing::Grids::GridObjectPlacement::CanSnapToTile(elsewhere, target));

    // A piece of another item on tiles away from the target: the hint must go on and no placed
    // piece may be recorded.
    GridObject* other = PlaceObject("1x1_Curve", 6, 6);
    hint->OnPostProcessGridObjectDeselected(other);
    EXPECT_EQ(machine->CurrentState(), hint) << "another piece does not end the hint";
    EXPECT_EQ(machine->PiecePlaced(), nullptr);

    tutorial->transform()->setRotation(Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    hint->OnPostProcessGridObjectDeselected(tutorial);
    EXPECT_EQ(machine->PiecePlaced(), tutorial) << "the item and the tiles count, not the turn";
    EXPECT_NE(machine->CurrentState(), hint);
    // The step has been left, so the locks must be as they were before it: the tile at (7, 7)
    // locked and the rest open, the target included.
    for (const Engine::Ref<Tile>& tile : handler->GetGrid()->Tiles())
        EXPECT_EQ(tile->IsLocked(), tile.get() == lockedByMap) << "tile " << tile->TileIndex();
}

TEST_F(PuzzleTutorialTest, TheDemonstrationCarStandsBeforeThePieceUnlessItIsAlreadyOnIt) {
    GiveLimit();
    // The car starts on the start piece at (2, 0), short of the gap, so it has to be moved.
    VehicleComponent* car = MakeCar(2, 0);
    ASSERT_TRUE(PuzzleTutorialPiecePlacedState::PlaceCarForDemonstration(*data));
    EXPECT_TRUE(vehicles->ForceAttachVehicleOnDrop());
    ASSERT_EQ(car->AttachRequests().size(), 1u);
    // The anchor is at z 15, the edge between the straight and the gap. Half a tile, or 5 units,
    // back along its forward direction gives 10, the middle of the straight at (2, 1).
    const Vector3 placed = car->AttachRequests().back().m_Position;
    EXPECT_NEAR(placed.z, 10.0f, 1e-4f) << "half a tile behind the anchor: the road behind joins the piece";
    EXPECT_EQ(car->AttachRequests().back().m_TrackPiece.get(), FirstTrack(pieces[1]));

    // A car already on the piece ahead of the anchor stays where it is.
    car->transform()->setPosition(TileAtCell(2, 2));
    // Nothing may be requested this time: the result is false and the number of attach requests
    // stays at the one made above.
    EXPECT_FALSE(PuzzleTutorialPiecePlacedState::PlaceCarForDemonstration(*data));
    EXPECT_EQ(car->AttachRequests().size(), 1u);
    EXPECT_EQ(car->transform()->position(), TileAtCell(2, 2));
}

// Three different events end the same step. Each case gets its own scene and a machine holding
// just the demonstration step, so no earlier event can have ended it.
TEST_F(PuzzleTutorialTest, TheDemonstrationEndsWhenTheCarCrashesFinishesOrIsPutBack) {
    struct Case {
        const char* name;
        std::function<void()> send;
    };
    const std::vector<Case> cases = {
        {"crash",
         [] {
             Tamsel::Racing::VehicleCrashEvent crashed(Tamsel::Racing::GameEnums::ePlayerID::NONE);
             Utilities::GameEventDispatcher::DispatchEvent(crashed);
         }},
        {"respawn",
         [] {
             Tamsel::Racing::VehicleRespawnEvent respawned(Tamsel::Racing::GameEnums::ePlayerID::NONE);
             Utilities::GameEventDispatcher::DispatchEvent(respawned);
         }},
        {"finish",
         [] {
             Tamsel::Racing::VehicleCrossingFinishLineGameEvent finished;
             // The event also carries a stage of the crossing; the one sent here is the stage
             // after the line has been passed.
             finished.CrossingState =
                 Tamsel::Racing::VehicleCrossingFinishLineGameEvent::eCrossingState::AFTER_CROSSING;
             Utilities::GameEventDispatcher::DispatchEvent(finished);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        GiveLimit();
        MakeCar(2, 0);
        MakeHost<PuzzleTutorialCarDemoState>();
        static_cast<PuzzleTutorialCarDemoState*>(steps[0])->SetPuzzleTutorialStateID(ePuzzleTutorialStateID::CAR_DEMO);
        host->OnGameStart();
        // Set by hand because the step that places the car, which would switch it on, is not in
        // this machine. Starting from true makes the later check meaningful: leaving the
        // demonstration must switch it off.
        vehicles->SetForceAttachVehicleOnDrop(true);
        machine->SetState(ePuzzleTutorialStateID::CAR_DEMO);
        // Makes sure the step is really running before the event is sent; otherwise an empty
        // machine would pass the check for an ended step.
        ASSERT_EQ(machine->CurrentState(), steps[0]);
        c.send();
        EXPECT_EQ(machine->CurrentState(), nullptr) << "the step ended";
        EXPECT_FALSE(vehicles->ForceAttachVehicleOnDrop());
    }
}

TEST_F(PuzzleTutorialTest, TheShippedTutorialRunsFromTheZoomToTheHandOverWithOnePlacement) {
    GiveLimit();
    MakePuzzleContext();
    MakeCar(2, 0);
    // No steps are added because the machine made here is replaced by the one from the shipped
    // template. The host takes whichever machine it was given last, so the second
    // SetTutorialContext must come before OnGameStart.
    MakeHost<>();
    const Engine::GameObject* shipped = Engine::Content::LoadTemplate("Templates/Puzzle/PuzzleTutorial");
    ASSERT_NE(shipped, nullptr);
    machine = Engine::Instantiate(shipped)->GetComponent<PuzzleTutorialContext>();
    ASSERT_NE(machine, nullptr);
    host->SetTutorialContext(machine);

    host->OnGameStart();
    scene->SetState(host->StateID());
    // Reads the current step's id afresh at each call and gives an empty string when no step is
    // active, so a tutorial that ended too early fails the comparison instead of reading through a
    // null pointer.
    auto current = [this] { return machine->CurrentState() ? machine->CurrentState()->StateID() : std::string(); };
    EXPECT_EQ(current(), "START_STATE");
    // One update of a little over a second carries the machine past a timed step. It goes through
    // the host, which passes the time on to the tutorial machine.
    host->UpdateState(1.01f);
    EXPECT_EQ(current(), "ZOOM_IN");
    host->UpdateState(1.01f);
    ASSERT_EQ(current(), "HANT_HINT");
    auto* hint = static_cast<PuzzleTutorialHandHintState*>(machine->CurrentState());
    // Stands in for the player letting go of the piece: the tutorial piece already lies on its
    // target tile, so it meets the hint's condition at once.
    hint->OnPostProcessGridObjectDeselected(tutorial);
    EXPECT_EQ(current(), "PIECE_PLACED");
    EXPECT_FALSE(tutorial->Attributes().IsDestructible()) << "the placed piece is locked";
    EXPECT_FALSE(TileHolds(2, 3)) << "the other missing pieces go once the piece is placed";
    // The whole engine is ticked here because the step waits for a signal and not for the host's
    // update alone. The loop stops after 200 ticks, about 3.3 seconds, so a signal that does not
    // come fails the next check instead of hanging the test.
    for (int i = 0; i < 200 && current() == "PIECE_PLACED"; ++i) Engine::Application::Tick(1.0f / 60.0f);
    EXPECT_EQ(current(), "CAR_DEMO") << "the thumbs-up's signal ends the step";
    Tamsel::Racing::VehicleRespawnEvent respawned(Tamsel::Racing::GameEnums::ePlayerID::NONE);
    Utilities::GameEventDispatcher::DispatchEvent(respawned);
    EXPECT_EQ(current(), "ZOOM_OUT");
    // The zoom out is timed like the zoom in, and this one update also reaches the end step, which
    // hands over to `after` without a further call.
    host->UpdateState(1.01f);
    EXPECT_EQ(scene->CurrentState(), after) << "the end step hands the puzzle back";
    EXPECT_EQ(gridObjects->TrayItemLimitsOverride().at(kStraight), 4);
}

}  // namespace
}  // namespace PuzzleTesting
