/*
 * Takes a stage through its life in a small test scene: initialization, game start, running and
 * paused frames, and clean-up or destruction. Initialize makes the stage reachable through
 * RacingServices and GridItemLoader, a grid-ready report leads to the game start, and Frame then
 * drives the context, the grid objects and the manual tweens. The probe, the context and the
 * counting grid objects count their calls, which lets the tests tell one call from two or none.
 * Both lookups are static state, so the order of initialization and clean-up decides what they
 * return: the stage after the first, null after the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/motion/Tweens.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/builder/GridItemLoader.h"
#include "game/grid/files/GridLoader.h"
#include "game/grid/files/StageDataManager.h"
#include "game/menus/TrackSharingManager.h"
#include "game/stage/status/GameStatus.h"
#include "tests/game/stage/StageTestScene.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using StageTesting::Scene;

class StageTest : public EngineTesting::EngineTest {
protected:
    // The engine reset has to come first, because the scene's objects are created inside the
    // engine that it resets.
    void SetUp() override {
        EngineTest::SetUp();
        scene = std::make_unique<Scene<RaceServicesHandler>>();
    }

    std::unique_ptr<Scene<RaceServicesHandler>> scene;  // built after the engine reset
};

TEST_F(StageTest, InitializeRegistersTheStageAndReadsTheParameters) {
    ParameterDictionary parameters;
    // The custom map travels as JSON text. Finding GridID further down shows that Initialize
    // decoded it into an object instead of keeping the string.
    parameters.emplace(std::string(Stage::CUSTOM_MAP_KEY), std::string(R"({"GridID":"X"})"));
    parameters.emplace(std::string(Stage::THEME_TO_OPEN_KEY), ThemeTray::eTrayTheme::DINO);
    scene->stage->Initialize("Track", parameters);

    EXPECT_EQ(RacingServices::Get<Stage>(), scene->stage);
    EXPECT_EQ(GridItemLoader::MainStage(), scene->stage);
    EXPECT_EQ(scene->stage->InitialTheme(), ThemeTray::eTrayTheme::DINO);
    ASSERT_NE(scene->stage->CustomMap(), nullptr);
    EXPECT_TRUE(scene->stage->CustomMap()->ContainsKey("GridID"));
    ASSERT_NE(scene->stage->GameContextPropertiesInstance(), nullptr);

    // The piece is added after Initialize, so it can be given the context properties the stage has
    // just created. An earlier piece would find none.
    auto* piece = scene->AddGridObject();
    EXPECT_EQ(piece->CurrentGameContextProperties(), scene->stage->GameContextPropertiesInstance());
    EXPECT_TRUE(scene->gridObjects->IsRegistered(piece));
}

TEST_F(StageTest, CustomMapThatIsNotAnObjectIsDropped) {
    // The three texts fail in different ways: valid JSON with an array at its root, no JSON at
    // all, and valid JSON that is a bare string. Only an object at the root gives a custom map.
    for (const char* text : {"[1,2]", "not json", "\"text\""}) {
        SCOPED_TRACE(text);
        // Each text needs a scene of its own, since a stage accepts Initialize just once.
        Scene<RaceServicesHandler> other;
        ParameterDictionary parameters;
        parameters.emplace(std::string(Stage::CUSTOM_MAP_KEY), std::string(text));
        other.stage->Initialize("Track", parameters);
        EXPECT_EQ(other.stage->CustomMap(), nullptr);
    }
}

TEST_F(StageTest, SecondInitializeLogsAndChangesNothing) {
    scene->stage->Initialize("First", {});
    const std::size_t services = scene->handler->Services().size();
    // The capture starts after the first call, so the error it holds can only come from the second
    // one.
    Engine::ScopedLogCapture capture;
    scene->stage->Initialize("Second", {});
    EXPECT_TRUE(capture.log().Contains(
        Engine::LogType::Error, "[Stage Error] Stage StageRoot is already initialized, initialization aborted."));
    EXPECT_EQ(scene->stage->StageId(), "First");
    EXPECT_EQ(scene->handler->Services().size(), services);
}

TEST_F(StageTest, GridReadyDuringInitializeWaitsForStartGame) {
    // The hook runs inside Initialize, so the grid reports ready before the stage has finished
    // setting up. The stage notes the report as loaded but holds the mechanics back until
    // StartGame.
    scene->probe->onInitialize = [] { RacingServices::Get<GridLoader>()->ReportGridReady(); };
    scene->stage->Initialize("Track", {});
    EXPECT_TRUE(scene->stage->GridMechanicsLoaded());
    EXPECT_FALSE(scene->stage->GridMechanicsInitialized());
    EXPECT_EQ(scene->context->gameStarts, 0);

    scene->stage->StartGame();
    // The repeated call must do nothing; a second start would raise gameStarts to 2.
    scene->stage->StartGame();
    EXPECT_TRUE(scene->stage->GridMechanicsInitialized());
    EXPECT_TRUE(RacingServices::Get<GridLoader>()->AreMechanicsInitialized());
    EXPECT_EQ(scene->context->gameStarts, 1);
}

TEST_F(StageTest, GridReadyLaterStartsTheGameOnce) {
    int vfxStarts = 0;
    scene->vfx->OnGameStarted().Add({&vfxStarts, [&vfxStarts] { ++vfxStarts; }});
    scene->stage->Initialize("Track", {});
    // StartGame before the grid is ready starts nothing by itself. The later ready report does it,
    // without StartGame being called again.
    scene->stage->StartGame();
    EXPECT_EQ(scene->context->gameStarts, 0) << "grid not ready yet";

    RacingServices::Get<GridLoader>()->ReportGridReady();
    RacingServices::Get<GridLoader>()->ReportGridReady();
    // With the two reports above, this makes three triggers after the early StartGame, and still
    // one start in the context and one in the effects handler.
    scene->stage->StartGame();
    EXPECT_EQ(scene->context->gameStarts, 1);
    EXPECT_EQ(vfxStarts, 1);
}

TEST_F(StageTest, GameStartMarksTheTrackPlayedAndRemembersSharedTracks) {
    auto stages = std::make_shared<StageDataManager>();
    auto own = std::make_shared<StageData>();
    // The slot record and the shared record carry the same stage id, so a single game start has to
    // update both: the play time here and the played list of the sharing manager.
    own->StageId = "Mine";
    own->IsEmpty = false;
    stages->AddOrReplaceData(own);
    GameStatus::Instance()->SetStageDataManager(stages);
    auto sharing = std::make_shared<TrackSharingManager>();
    auto shared = std::make_shared<StageData>();
    shared->StageId = "Mine";
    sharing->AddToRoster(shared);
    RacingServices::Set<TrackSharingManager>(sharing);

    const auto before = Tamsel::Platform::DateTime::Now();
    scene->stage->Initialize("Mine", {});
    // No StartGame is needed here: a ready report that arrives after Initialize has returned
    // starts the game at once.
    RacingServices::Get<GridLoader>()->ReportGridReady();

    EXPECT_GE(own->LastTimePlayed, before);
    // The upper bound matters because a record still holding the latest possible date would also
    // pass the check above.
    EXPECT_LT(own->LastTimePlayed, Tamsel::Platform::DateTime(Tamsel::Platform::DateTime::MAX_TICKS));
    ASSERT_EQ(sharing->PreviouslyPlayedMaps().size(), 1u);
    EXPECT_EQ(sharing->PreviouslyPlayedMaps()[0]->StageId, "Mine");
}

TEST_F(StageTest, DeltaTimeMultiplierIsClamped) {
    struct Case {
        float value;
        float stored;
    };
    // The range is 0 to 2 with both ends allowed. NaN needs its own case, because comparisons with
    // it are false and an ordinary clamp would let it through; it is stored as 0.
    for (const Case& c : {Case{-1.0f, 0.0f}, Case{5.0f, 2.0f}, Case{0.5f, 0.5f}, Case{2.0f, 2.0f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        SCOPED_TRACE(c.value);
        scene->stage->SetDeltaTimeMultiplier(c.value);
        EXPECT_EQ(scene->stage->DeltaTimeMultiplier(), c.stored);
    }
}

TEST_F(StageTest, PauseResetsTheMultiplierOnlyWhenAsked) {
    scene->stage->SetDeltaTimeMultiplier(1.5f);
    // The second argument decides about the multiplier: false keeps 1.5 through the pause, true
    // puts it back to 1, whichever way the pause state changes.
    scene->stage->SetIsPaused(true, false);
    EXPECT_TRUE(scene->stage->IsPaused());
    EXPECT_EQ(scene->stage->DeltaTimeMultiplier(), 1.5f);
    scene->stage->SetIsPaused(false, true);
    EXPECT_FALSE(scene->stage->IsPaused());
    EXPECT_EQ(scene->stage->DeltaTimeMultiplier(), 1.0f);
}

TEST_F(StageTest, FrameDriveUsesTheMultiplierAndStopsWhilePaused) {
    scene->stage->Initialize("Track", {});
    auto* piece = scene->AddGridObject();
    float tweened = 0.0f;
    // A manual tween moves only when it is updated explicitly, here by the stage. Running linearly
    // from 0 to 1 in one second, its value equals the stage time passed: a frame of 0.1 s at
    // multiplier 0.5 gives 0.05.
    Engine::Tweening::Tweens::To<float>([&tweened] { return tweened; }, [&tweened](float v) { tweened = v; }, 1.0f,
                                        1.0f)
        .SetEase(Engine::Tweening::Ease::Linear)
        .SetUpdate(Engine::Tweening::UpdateType::Manual);

    scene->stage->SetDeltaTimeMultiplier(0.5f);
    Frame(0.1f);
    EXPECT_EQ(scene->context->updates, 1);
    EXPECT_FLOAT_EQ(scene->context->lastDeltaTime, 0.05f);
    EXPECT_EQ(piece->updates, 1);
    EXPECT_EQ(piece->lateUpdates, 1);
    EXPECT_NEAR(tweened, 0.05f, 1e-4f);

    scene->stage->SetIsPaused(true, false);
    Frame(0.1f);
    scene->stage->SetIsPaused(false, false);
    // The stage's own pause is lifted before the global one is set, so each of the two paused
    // frames shows that one kind of pause is enough to stop the drive.
    Tamsel::Pausing::PauseManager::Instance().Pause();
    Frame(0.1f);
    Tamsel::Pausing::PauseManager::Instance().Resume();
    EXPECT_EQ(scene->context->updates, 1);
    EXPECT_EQ(piece->updates, 1);
    EXPECT_EQ(piece->lateUpdates, 1);
    EXPECT_NEAR(tweened, 0.05f, 1e-4f) << "tweens follow the stage's pause";
}

TEST_F(StageTest, CleanUpRunsAtTheNextLateUpdateEvenWhilePaused) {
    int flowActions = 0;
    scene->stage->OnFlowActionTriggered().Add(
        {&flowActions, [&flowActions](const std::string&, const ParameterDictionary&, bool) { ++flowActions; }});
    scene->stage->Initialize("Track", {});
    Engine::Ref<StageTesting::CountingGridObject> piece(scene->AddGridObject());
    scene->stage->SetIsPaused(true, false);
    // This only requests the clean-up. The work waits for the late update of the next frame, which
    // has to come through although the stage is paused.
    scene->stage->TryTriggerCleanUp();
    EXPECT_FALSE(scene->stage->HasCleanUp());

    Frame();
    EXPECT_TRUE(scene->stage->HasCleanUp());
    EXPECT_EQ(scene->probe->cleanUps, 1);
    EXPECT_FALSE(piece) << "grid objects are destroyed";
    EXPECT_EQ(scene->stage->GameContextPropertiesInstance(), nullptr);
    EXPECT_EQ(GridItemLoader::MainStage(), nullptr);
    EXPECT_EQ(RacingServices::Get<Stage>(), nullptr);
    scene->stage->TriggerFlowAction("GO", {}, false);
    EXPECT_EQ(flowActions, 0) << "handlers are dropped";

    // Destroying a stage also cleans it up if that has not happened yet, so the count must stay at
    // 1 here.
    Engine::Object::DestroyImmediate(scene->stage);
    EXPECT_EQ(scene->probe->cleanUps, 1) << "never cleaned up twice";
}

// The flow switches a closing view's scene off (before or after the view asks
// for the clean-up) and unloads it at the next frame's start: no late update
// comes, so the stage cleans up at the frame's end, before the scene's grid
// objects are destroyed.
TEST_F(StageTest, AStageSwitchedOffCleansUpBeforeItsSceneIsDestroyed) {
    for (bool offFirst : {true, false}) {
        SCOPED_TRACE(offFirst ? "switched off, then asked" : "asked, then switched off");
        Scene<RaceServicesHandler> other;
        other.stage->Initialize("Track", {});
        // Under the scene's root the piece is destroyed together with the scene, so it logs an
        // error unless the stage has cleaned it up before.
        other.AddGridObject()->transform()->SetParent(other.root->transform(), false);
        Engine::ScopedLogCapture log;
        if (offFirst) other.root->SetActive(false);
        other.stage->TryTriggerCleanUp();
        if (!offFirst) other.root->SetActive(false);
        EXPECT_FALSE(other.stage->HasCleanUp()) << "what runs on in this frame still finds the scene's services";
        Frame();
        EXPECT_TRUE(other.stage->HasCleanUp()) << "at the frame's end";
        EXPECT_EQ(other.probe->cleanUps, 1);
        Engine::Object::DestroyImmediate(other.root);
        Frame();
        EXPECT_FALSE(log->Contains(Engine::LogType::Error, "destroyed without being cleaned up"));
    }
}

TEST_F(StageTest, DestroyWithoutCleanUpCleansUpCompletelyUnlessQuitting) {
    for (bool quitting : {false, true}) {
        SCOPED_TRACE(quitting ? "quitting" : "not quitting");
        Scene<RaceServicesHandler> other;
        other.stage->Initialize("Track", {});
        Engine::Ref<StageTesting::CountingGridObject> piece(other.AddGridObject());
        // The quitting case has to stay second, because nothing in the loop takes the quit request
        // back. While quitting the stage skips its own clean-up, yet the piece and the service
        // entry are gone after the next frame.
        if (quitting) Engine::Application::Quit();
        Engine::Object::DestroyImmediate(other.stage);
        EXPECT_EQ(other.probe->cleanUps, quitting ? 0 : 1);
        Frame();
        EXPECT_FALSE(piece) << "grid objects are destroyed either way";
        EXPECT_EQ(RacingServices::Get<Stage>(), nullptr);
    }
}

}  // namespace
