// The start piece's launchers: seating a car against its block, the lever
// moves the car's visual follows, release and automatic launch, the queue,
// the layout a scene chooses, and the countdown lights.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/saving/SaveManager.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/events/CountdownCountEvent.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleUnregisteredGameEvent.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/racing/RacingModeContext.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/tracks/racestart/RaceStartVisualsHandler.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Vector3;
using namespace Tamsel::Racing;
using Engine::Tweening::Tweens;
using ePlayerID = GameEnums::ePlayerID;
using LaunchData = RaceStartVisualsHandler::LaunchData;
using LaunchSetup = RaceStartVisualsHandler::LaunchDataSetup;

/// A race challenge, for the layout choice.
class LaunchTestRaceChallengeContext : public RacingModeContext {
public:
    // Separates the two kinds of race started from a puzzle: the plain one gets the two-lane
    // layout, the challenge the six-lane one.
    bool IsRaceChallenge() const override { return true; }
};

/// A start piece with launchers built in code: each launcher a root object at
/// (x, 0, 0) with its vehicle anchor there (facing +z), its block 1.5 behind
/// and a director that plays the lever sequences on it (started, as
/// authored: a launcher that has never launched counts as busy). Cars are 2 long,
/// their grid anchor in the middle.
class StartLaunchTest : public EngineTesting::EngineTest {
protected:
    // A fatal failure here skips the test body but still runs TearDown(), possibly before
    // `visuals` has been set.
    void SetUp() override {
        EngineTest::SetUp();
        pull = Engine::SequenceAsset::LoadAsset("Sequences/TrackPieces/StartLeverPull");
        hide = Engine::SequenceAsset::LoadAsset("Sequences/TrackPieces/StartLeverHide");
        ASSERT_TRUE(pull && hide);
        Engine::GameObject* go = Engine::GameObject::Create("Start");
        piece = go->AddComponent<RaceStartTrackPieceComponent>();
        visuals = go->AddComponent<RaceStartVisualsHandler>();
        // The piece seats cars through this handler, so the two are connected before a test places
        // a car.
        piece->SetVisualsHandler(visuals);
        visuals->m_PullAnimation = pull;
        visuals->m_HideAnimation = hide;
        RacingServices::Set<VehicleManager>(vehicles);
    }

    void TearDown() override {
        // The null check covers a SetUp() that stopped at the missing sequences.
        if (visuals) visuals->CleanUp();
        // Lever moves still under way hold callbacks that refer to local variables of the finished
        // test, so they are dropped and not run to their end.
        Tweens::KillAll();
        Utilities::GameEventDispatcher::ClearAllHandlers();
        // Asked before Instance() is used, so the destruction runs only when a save manager
        // exists.
        if (!Tamsel::Saving::SaveManager::IsInstanceNull())
            Engine::Object::DestroyImmediate(Tamsel::Saving::SaveManager::Instance()->gameObject());
        RacingServices::Clear();
        // Stored preferences would outlive the scene and could change what the next test starts
        // from.
        Engine::PlayerPrefs::Reset();
        EngineTest::TearDown();
    }

    // Builds one launcher and returns its setup without adding it to a layout. The caller puts it
    // into a group, and Initialize() or SetupLaunchDatas() then takes it up.
    LaunchSetup Launcher(ePlayerID player, float x) {
        Engine::GameObject* root = Engine::GameObject::Create("Launcher");
        root->transform()->setPosition({x, 0, 0});
        auto child = [root](const char* name, Vector3 local) {
            Engine::Transform* t = Engine::GameObject::Create(name)->transform();
            // Attached without keeping the world position, so the child's place is the local
            // offset set next, relative to the launcher's root.
            t->SetParent(root->transform(), false);
            t->setLocalPosition(local);
            return t;
        };
        Engine::Transform* anchor = child("VehicleAnchor", Vector3::zero);
        Engine::Transform* block = child("Block", {0, 0, -1.5f});
        child("Lever", {1, 0, -1.5f});
        auto* director = root->AddComponent<Engine::Director>();
        director->setPlayOnAwake(false);
        // With manual updates the director does not advance by itself. Its time changes only when
        // the launcher's code moves it, which lets the tests count in stage frames.
        director->setTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
        director->setPlayableAsset(pull);
        director->Bind("Launcher", root);
        director->Play();  // as the template authors it: playing on awake, moved only by hand
        return LaunchSetup{player, anchor, director, block};
    }

    /// Player one at x = -2 and player two at x = 2, as the builder and two-player races use.
    void TwoLaunchers() {
        // The group is filled before Initialize(), which builds the launch data from it.
        // GetLaunchData() finds the launchers by player afterwards.
        visuals->m_TwoLaneSetupGroup.m_LaunchDataSetups = {Launcher(ePlayerID::PLAYER_ONE, -2),
                                                           Launcher(ePlayerID::PLAYER_TWO, 2)};
        visuals->Initialize(nullptr);
    }

    VehicleComponent* Car(const std::string& name, ePlayerID player) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        auto* gridObject = go->AddComponent<GridObject>();
        auto* car = go->AddComponent<VehicleComponent>();
        car->SetPlayer(player, true);
        // The automatic launch starts a car at half of this, hence the 15 expected in the launch
        // tests.
        car->SetMaxVelocity(30.0f);
        // The qualified call runs the base class's version only, even where VehicleComponent
        // overrides it. It ties the car to its grid object.
        car->GridObjectComponent::Initialize(gridObject);
        Engine::GameObject* visual = Engine::GameObject::Create(name + "Visual");
        visual->transform()->SetParent(go->transform(), false);
        auto mesh = std::make_shared<Engine::Mesh>();
        // Two corners are enough for the bounds: z runs from -1 to 1, so the car is 2 long with
        // its centre at the origin. Seating depends on this length.
        mesh->setVertices({{-0.5f, 0, -1}, {0.5f, 0.5f, 1}});
        mesh->RecalculateBounds();
        visual->AddComponent<Engine::MeshFilter>()->setSharedMesh(mesh);
        car->SetVisual(visual);
        // Registered last, with player, grid object and visual all in place. Race initialisation
        // finds the cars to seat through this manager.
        vehicles->RegisterVehicle(car->OwnerGridObject(), car, true);
        return car;
    }

    /// Runs stage frames: the launchers' update and the tweens on the stage's time.
    void StageFrames(int count, float seconds = 0.05f) {
        for (int i = 0; i < count; ++i) {
            // The launchers are updated before the tweens, both by the same step, so `count`
            // frames of 0.05 s are count / 20 seconds: 9 frames are 0.45 s.
            visuals->UpdateComponent(seconds);
            Tweens::ManualUpdate(seconds, seconds);
        }
    }

    static float RearZ(const VehicleComponent* car) {
        // Measured on the visual and not on the car, because the lever moves the visual while the
        // car's anchor stays where it was seated.
        return car->Visual()->transform()->position().z - 1.0f;  // the mesh's rear is 1 behind its centre
    }

    std::shared_ptr<Engine::SequenceAsset> pull, hide;
    // Created with the fixture, so it is there when SetUp() registers it as a service.
    std::shared_ptr<VehicleManager> vehicles = std::make_shared<VehicleManager>();
    RaceStartTrackPieceComponent* piece = nullptr;
    RaceStartVisualsHandler* visuals = nullptr;
};

// The pull moves the block from z -1.5 to -2.5, in proportion to the percentage: 0.5 gives -2.0.
// The visual has to go along while the grid anchor stays at -0.5.
TEST_F(StartLaunchTest, ACarSitsWithItsRearOnTheBlockAndItsVisualFollowsTheLever) {
    TwoLaunchers();
    VehicleComponent* car = Car("Car", ePlayerID::PLAYER_ONE);
    ASSERT_TRUE(piece->PlaceVehicleAtStartLine(car, false));
    LaunchData* launcher = visuals->GetLaunchData(ePlayerID::PLAYER_ONE);
    // Anchor at z 0, block at -1.5, car 2 long: the car moves back 0.5, so that its rear touches the block.
    EXPECT_NEAR(car->OwnerGridObject()->GridAnchor()->position().z, -0.5f, 1e-4f);
    EXPECT_NEAR(RearZ(car), -1.5f, 1e-4f);
    // The block's place measured from the seated car: -1.5 - (-0.5) = -1.0, which is half the
    // car's length to the rear.
    EXPECT_NEAR(launcher->InitialDelta.z, -1.0f, 1e-4f);
    EXPECT_TRUE(launcher->Timeline->isPlaying()) << "a seated launcher holds the started pull animation";

    struct Step {
        double percentage;
        float blockZ;
    };
    // Goes fully back, then half way, then home, so the lever is tested in both directions and
    // each move starts where the last one ended.
    for (const Step& step : {Step{1.0, -2.5f}, Step{0.5, -2.0f}, Step{0.0, -1.5f}}) {
        SCOPED_TRACE(step.percentage);
        int completed = 0;
        // The callback has to run exactly once and with the launcher's own data, not a copy, which
        // is why the addresses are compared.
        visuals->MoveLever(ePlayerID::PLAYER_ONE, step.percentage, [&](LaunchData& data) {
            EXPECT_EQ(&data, launcher);
            ++completed;
        });
        StageFrames(5);  // 0.25 s, past the 0.2 s pull
        EXPECT_EQ(completed, 1);
        EXPECT_NEAR(launcher->Block->localPosition().z, step.blockZ, 1e-3f);
        EXPECT_NEAR(RearZ(car), launcher->Block->position().z, 1e-3f) << "the visual rides on the block";
        EXPECT_NEAR(car->OwnerGridObject()->GridAnchor()->position().z, -0.5f, 1e-4f) << "the car itself stays";
    }
}

// A move is replaced while it runs, then one is requested after the release. Neither the replaced
// move nor the late one may leave a trace.
TEST_F(StartLaunchTest, ASecondMoveReplacesTheFirstAndMovesAfterReleaseAreIgnored) {
    TwoLaunchers();
    VehicleComponent* car = Car("Car", ePlayerID::PLAYER_ONE);
    ASSERT_TRUE(piece->PlaceVehicleAtStartLine(car, false));
    LaunchData* launcher = visuals->GetLaunchData(ePlayerID::PLAYER_ONE);
    int firstCompleted = 0;
    // This overload takes a duration. At 1 s the move is only a tenth done after the two frames
    // below, so the next call surely meets it running.
    visuals->MoveLever(ePlayerID::PLAYER_ONE, 1.0, 1.0f, [&](LaunchData&) { ++firstCompleted; });
    StageFrames(2);
    visuals->MoveLever(ePlayerID::PLAYER_ONE, 0.2, [](LaunchData&) {});
    // 30 frames are 1.5 s, longer than the 0.9 s the first move had left. It would have called
    // back by now if it were still alive.
    StageFrames(30);
    EXPECT_EQ(firstCompleted, 0) << "the replaced move never completes";
    // The timeline's time equals the percentage asked for, so the pull animation runs over one
    // second of its own time.
    EXPECT_NEAR(launcher->Timeline->time(), 0.2, 1e-4);

    visuals->ReleaseLever(ePlayerID::PLAYER_ONE);
    EXPECT_TRUE(launcher->HasLaunched);
    // Asks for a full pull after the release. If it were obeyed, it would disturb the release, and
    // the hide animation would not follow as expected below.
    visuals->MoveLever(ePlayerID::PLAYER_ONE, 1.0, [](LaunchData&) {});
    StageFrames(5);
    EXPECT_EQ(launcher->Timeline->playableAsset(), hide) << "the release ran to its end and the launcher retracts";
    EXPECT_FALSE(launcher->Vehicle) << "the launcher let the car go";
    const std::vector<eVehicleStateID>& states = car->GetVehicleContext()->RequestedStates();
    EXPECT_EQ(std::count(states.begin(), states.end(), eVehicleStateID::NORMAL_RACING), 1)
        << "only the registration's switch to racing: a race car is launched by the race";
    // After the launch the visual is back at the car's origin. An offset left from the pull would
    // make the car drive with its body out of place.
    EXPECT_EQ(car->Visual()->transform()->localPosition(), Vector3::zero);
}

TEST_F(StartLaunchTest, AnAutomaticLaunchStartsTheCarRacingAtHalfItsTopSpeed) {
    TwoLaunchers();
    VehicleComponent* car = Car("Car", ePlayerID::PLAYER_TWO);
    // The flag asks for an automatic launch. With it the launcher itself sets the car racing,
    // while with false, as in the tests above, that is left to the race.
    ASSERT_TRUE(piece->PlaceVehicleAtStartLine(car, true));
    visuals->StartVehicleStartlineSequence(car, nullptr);
    EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::STOP) << "held while the lever is pulled";
    StageFrames(3);  // 0.15 s: still pulling
    EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::STOP);
    StageFrames(6);  // 0.45 s: pulled, released and retracting
    EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING);
    // Half of the 30 set in Car().
    EXPECT_FLOAT_EQ(car->CurrentVelocity(), 15.0f);
    const LaunchData* launcher = visuals->GetLaunchData(ePlayerID::PLAYER_TWO);
    EXPECT_FALSE(launcher->Vehicle);
    EXPECT_FALSE(launcher->AutoLaunch);
    EXPECT_TRUE(launcher->Timeline->isPlaying()) << "the hide animation runs";
    // The hide animation lasts 0.5 s and had begun by 0.45 s, so it has ended at 21 frames or 1.05
    // s.
    StageFrames(12);
    EXPECT_FALSE(launcher->Timeline->isPlaying()) << "and stops at its end";
    // The hide animation ends with the block lowered by 1.
    EXPECT_NEAR(launcher->Block->localPosition().y, -1.0f, 1e-3f);
}

// A launcher holds one car. The second is switched off and queued, and it is seated only when the
// hide animation has ended, not as soon as the first car is gone.
TEST_F(StartLaunchTest, ASecondCarOfTheSamePlayerWaitsHiddenUntilTheLauncherHasRetracted) {
    TwoLaunchers();
    VehicleComponent* first = Car("First", ePlayerID::PLAYER_ONE);
    VehicleComponent* second = Car("Second", ePlayerID::PLAYER_ONE);
    // Created before the calls that log, so the error expected for the queued car is captured and
    // can be looked up.
    Engine::ScopedLogCapture log;

    ASSERT_TRUE(piece->PlaceVehicleAtStartLine(first, true));
    visuals->StartVehicleStartlineSequence(first, nullptr);
    // False means that the car was queued and not seated. Its request for an automatic launch is
    // kept, as the end of the test shows.
    EXPECT_FALSE(piece->PlaceVehicleAtStartLine(second, true));
    visuals->StartVehicleStartlineSequence(second, nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "already in the queue")) << "a queued car is refused";
    EXPECT_TRUE(visuals->GetLaunchData(ePlayerID::PLAYER_ONE)->Vehicle.get() == first);
    EXPECT_FALSE(second->gameObject()->activeSelf());

    StageFrames(9);  // 0.45 s: the first car is off, its launcher retracting
    EXPECT_EQ(first->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING);
    ASSERT_EQ(visuals->QueuedVehicles().size(), 1u) << "the retracting launcher takes no car";
    StageFrames(11);  // the hide animation (0.5 s) has ended
    EXPECT_TRUE(visuals->QueuedVehicles().empty());
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_EQ(visuals->GetLaunchData(ePlayerID::PLAYER_ONE)->Vehicle.get(), second);
    // The second car was seated during the frames before. Another 0.45 s covers its pull of 0.2 s
    // and the release, without a further call from the test.
    StageFrames(9);
    EXPECT_EQ(second->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING)
        << "launched automatically";
    EXPECT_FLOAT_EQ(second->CurrentVelocity(), 15.0f);
}

TEST_F(StartLaunchTest, ACarLeavingTheSceneFreesItsLauncherAndItsPlaceInTheQueue) {
    TwoLaunchers();
    VehicleComponent* seated = Car("Seated", ePlayerID::PLAYER_ONE);
    VehicleComponent* waiting = Car("Waiting", ePlayerID::PLAYER_ONE);
    ASSERT_TRUE(piece->PlaceVehicleAtStartLine(seated, false));
    ASSERT_FALSE(piece->PlaceVehicleAtStartLine(waiting, false));
    // The waiting car leaves first, so the queue is empty when the launcher becomes free and no
    // car is there to move up.
    for (VehicleComponent* car : {waiting, seated}) {
        VehicleUnregisteredGameEvent left;
        left.m_VehicleComponent = car;
        Utilities::GameEventDispatcher::DispatchEvent(left);
    }
    EXPECT_TRUE(visuals->QueuedVehicles().empty());
    const LaunchData* launcher = visuals->GetLaunchData(ePlayerID::PLAYER_ONE);
    EXPECT_FALSE(launcher->Vehicle);
    // A car that leaves the scene has not been launched, so the flag stays clear for the next car.
    EXPECT_FALSE(launcher->HasLaunched);
    EXPECT_TRUE(launcher->Timeline->isPlaying()) << "reset: it takes no queued car until a launch from it";
}

// The race initialisation looks at player one's launcher alone to decide whether the cars still
// have to be seated.
TEST_F(StartLaunchTest, RaceInitialisationSeatsEveryPlayersCarWhenPlayerOnesLauncherIsEmpty) {
    TwoLaunchers();
    VehicleComponent* one = Car("One", ePlayerID::PLAYER_ONE);
    VehicleComponent* two = Car("Two", ePlayerID::PLAYER_TWO);
    visuals->OnRaceModeInitialized();
    EXPECT_EQ(visuals->GetLaunchData(ePlayerID::PLAYER_ONE)->Vehicle.get(), one);
    EXPECT_EQ(visuals->GetLaunchData(ePlayerID::PLAYER_TWO)->Vehicle.get(), two);
    EXPECT_NEAR(RearZ(two), -1.5f, 1e-4f);
    // Seated already: a second initialisation leaves the launchers as they are.
    visuals->GetLaunchData(ePlayerID::PLAYER_TWO)->Vehicle = nullptr;
    // Player one is still seated, so player two's emptied launcher is not filled again, although
    // car two is still registered.
    visuals->OnRaceModeInitialized();
    EXPECT_FALSE(visuals->GetLaunchData(ePlayerID::PLAYER_TWO)->Vehicle);
}

// The x position tells which layout was chosen: -2 is the two-lane group, -5 the six-lane group as
// authored, and -3 the six-lane group with players one and two swapped.
TEST_F(StartLaunchTest, TheSceneChoosesTheLayoutAndOnlySingleRacesSwapPlayersOneAndTwo) {
    visuals->m_TwoLaneSetupGroup.m_LaunchDataSetups = {Launcher(ePlayerID::PLAYER_ONE, -2),
                                                       Launcher(ePlayerID::PLAYER_TWO, 2)};
    visuals->m_SixLaneSetupGroup.m_LaunchDataSetups = {Launcher(ePlayerID::PLAYER_ONE, -5),
                                                       Launcher(ePlayerID::PLAYER_TWO, -3),
                                                       Launcher(ePlayerID::PLAYER_THREE, -1)};
    auto wrapper = std::make_shared<GameSceneContextWrapperService>();
    RacingServices::Set<GameSceneContextWrapperService>(wrapper);
    Engine::GameObject* scene = Engine::GameObject::Create("Scene");
    RacingModeContext* race = scene->AddComponent<RacingModeContext>();
    RacingModeContext* puzzleRace = scene->AddComponent<RacingModeContext>();
    // A race from a puzzle uses the two-lane group although it has one player. The challenge below
    // has the same flag and still gets six lanes.
    puzzleRace->SetIsFromPuzzleMode(true);
    RacingModeContext* puzzleChallenge = scene->AddComponent<LaunchTestRaceChallengeContext>();
    puzzleChallenge->SetIsFromPuzzleMode(true);
    RacingModeContext* twoPlayers = scene->AddComponent<RacingModeContext>();
    twoPlayers->SetIsMultiplayer(true);
    GameSceneContext* builder = scene->AddComponent<BuilderModeContext>();

    struct Case {
        const char* scene;
        GameSceneContext* context;
        float playerOneX;  // where player one's car stands
    };
    // The order matters, because the swap alternates from one six-lane race to the next: -5, -3,
    // -5 and, after three two-lane scenes that leave it alone, -3 for the challenge.
    const std::vector<Case> cases = {
        {"first single race", race, -5},
        {"second single race", race, -3},
        {"third single race", race, -5},
        {"two players", twoPlayers, -2},
        {"race from a puzzle", puzzleRace, -2},
        {"builder", builder, -2},
        {"challenge from a puzzle", puzzleChallenge, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        wrapper->SetGameSceneContext(c.context);
        // Chooses the layout again for the context just set, so one handler can go through all the
        // scenes without being rebuilt.
        visuals->SetupLaunchDatas();
        EXPECT_NEAR(piece->GetVehicleStartAnchor(ePlayerID::PLAYER_ONE)->position().x, c.playerOneX, 1e-4f);
    }
    // The stored flag tells whether the last six-lane race was swapped, which the challenge was.
    // The default of false makes a value that was never saved fail the check too.
    EXPECT_TRUE(Tamsel::Saving::SaveManager::Instance()->Load(
        RaceStartVisualsHandler::SAVE_PREVIOUS_SIX_LANE_FLIP_PLAYER_ONE_TWO, false))
        << "four six-lane races: the next one uses the authored launchers";
}

// Three separate meshes stand for the colours, and the rows are compared by mesh address.
TEST_F(StartLaunchTest, CountdownRowsLightUpAndTheFlamesAlternateEveryTenthOfASecond) {
    auto black = std::make_shared<Engine::Mesh>();
    auto red = std::make_shared<Engine::Mesh>();
    auto green = std::make_shared<Engine::Mesh>();
    visuals->m_BlackMesh = black;
    visuals->m_RedMesh = red;
    visuals->m_GreenMesh = green;
    auto slot = [](const char* name) { return Engine::GameObject::Create(name)->AddComponent<Engine::MeshFilter>(); };
    auto renderer = [](const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<Engine::MeshRenderer>();
    };
    Engine::MeshFilter* top = slot("Top");
    Engine::MeshFilter* middle = slot("Middle");
    Engine::MeshFilter* bottom = slot("Bottom");
    visuals->m_TopLights = {top};
    visuals->m_MiddleLights = {middle};
    visuals->m_BottomLights = {bottom};
    Engine::MeshRenderer* arrow = renderer("Arrow");
    Engine::MeshRenderer* inner = renderer("Inner");
    Engine::MeshRenderer* outer = renderer("Outer");
    visuals->m_ScrollingArrowRenderer = arrow;
    visuals->m_InnerFlameRenderer = inner;
    visuals->m_OutterFlameRenderer = outer;
    // Called after the meshes and renderers are assigned, because Initialize() already sets the
    // rows to black and switches the arrow and flames off.
    TwoLaunchers();
    // Reads the meshes at the moment of the call, from top to bottom, so it can be used again
    // after each tick.
    auto rows = [&] {
        return std::vector<Engine::Mesh*>{top->sharedMesh().get(), middle->sharedMesh().get(),
                                          bottom->sharedMesh().get()};
    };
    EXPECT_EQ(rows(), (std::vector<Engine::Mesh*>{black.get(), black.get(), black.get()}));
    EXPECT_FALSE(arrow->enabled() || inner->enabled() || outer->enabled());

    struct Count {
        int secondsLeft;
        std::vector<Engine::Mesh*> rows;
        bool arrow;
    };
    // The order matters. The 7 comes after the 2 and has to leave its two red rows as they are,
    // since no row belongs to that count. At 0 all the rows turn green and the arrow goes out.
    const std::vector<Count> counts = {
        {3, {red.get(), black.get(), black.get()}, true},    {2, {red.get(), red.get(), black.get()}, true},
        {7, {red.get(), red.get(), black.get()}, true},      {1, {red.get(), red.get(), red.get()}, true},
        {0, {green.get(), green.get(), green.get()}, false},
    };
    for (const Count& count : counts) {
        SCOPED_TRACE(count.secondsLeft);
        CountdownCountEvent tick;
        tick.m_SecondsLeft = count.secondsLeft;
        Utilities::GameEventDispatcher::DispatchEvent(tick);
        EXPECT_EQ(rows(), count.rows);
        EXPECT_EQ(arrow->enabled(), count.arrow);
    }
    // The count of 0 has lit the inner flame. Samples are taken before each update, at 0, 0.05,
    // 0.10 s and so on, so each flame shows in two samples before the other takes over at a tenth
    // of a second.
    std::vector<std::pair<bool, bool>> flames;  // inner, outer, every 0.05 s
    for (int frame = 0; frame < 6; ++frame) {
        flames.emplace_back(inner->enabled(), outer->enabled());
        visuals->UpdateComponent(0.05f);
    }
    const std::vector<std::pair<bool, bool>> alternating = {{true, false}, {true, false}, {false, true},
                                                            {false, true}, {true, false}, {true, false}};
    EXPECT_EQ(flames, alternating);

    // Starting a race again puts the lights back to black after a finished countdown.
    visuals->OnRaceModeInitialized();
    EXPECT_EQ(rows(), (std::vector<Engine::Mesh*>{black.get(), black.get(), black.get()}));
    // Half a second is five changes of flame, so a flicker still running would have one of the two
    // lit here.
    visuals->UpdateComponent(0.5f);
    EXPECT_FALSE(inner->enabled() || outer->enabled()) << "the flames stop with the reset";
}

}  // namespace
