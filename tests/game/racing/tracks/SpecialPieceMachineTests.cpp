/*
 * Drives the special track pieces (trampoline, catapult, gorilla, turbine, spider lair and
 * alligator triple loop) through a small test scene and checks what they do to cars, colliders,
 * sounds and effects. A test places a piece on the grid, finds its machine or collider among the
 * piece's children, puts cars on its lanes and then hits the collider or steps the machine by
 * hand, so time advances only as far as the test asks. Sounds arrive through the global event
 * dispatcher and collect in one list on the fixture. Dispatcher handlers and racing services are
 * global state, so teardown clears both before the next test runs.
 */
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/MessageTable.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rig/ImpulseSource.h"
#include "framework/tracks/events/TrackAttachedEvent.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/machines/AlligatorTripleLoop.h"
#include "game/tracks/machines/CatapultCollider.h"
#include "game/tracks/machines/CatapultMachineContext.h"
#include "game/tracks/machines/CatapultMachineState.h"
#include "game/tracks/machines/GorillaCatapult.h"
#include "game/tracks/machines/JumpCollider.h"
#include "game/tracks/machines/SpecialPieceAnimationEvents.h"
#include "game/tracks/machines/SpecialPieceHelpers.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/utility/ContextComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/game/tracks/GridCar.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
namespace Special = Tamsel::Racing::Grids::SpecialPieces;
namespace Gorilla = Tamsel::Racing::Grids::SpecialPieces::GorillaCatapult;
namespace Alligator = Tamsel::Racing::Grids::SpecialPieces::AlligatorTripleLoop;
using MachineSound = Audio::StadiumAudioEvents::eEventType;

/// A car on a grid object of its own whose grid anchor gives its heading, with a follower on a lane.
using MachineTestCar = RoadTesting::GridCar;

/// A scene context that says it is a race.
class MachineTestRaceContext : public GameSceneContext {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::RacingModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::RacingModeContext; }
    // The answer that turns on the race rules: once this context is the scene's, the alligators'
    // CanStartInScene goes by the race path instead of accepting both.
    bool IsRacingMode() const override { return true; }
};

// Base fixture for the machine tests: an 8 by 8 grid, a record of the machine sounds in the order
// they were raised, and the cars a test makes, which it cleans up itself.
class SpecialPieceMachineTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        MakeGrid(8, 8);
        // Registered with the fixture as its owner and capturing it, so the handler must be gone
        // before the fixture is; TearDown clears it.
        Utilities::GameEventDispatcher::AddEventHandler<Audio::StadiumAudioEvents>(
            {this, [this](Audio::StadiumAudioEvents& e) { machineSounds.push_back(e.EventType()); }});
    }
    void TearDown() override {
        for (MachineTestCar& c : cars) {
            // A test that destroys a car itself resets its entry to an empty one. Without this
            // check the loop would call through the null pointers left there.
            if (c.car == nullptr) continue;
            c.car->CleanUp();
            c.gridObject->CleanUp();
        }
        // Cars go first, while the handlers and services are still in place. The base teardown
        // comes last, mirroring SetUp, where the base runs first.
        Utilities::GameEventDispatcher::ClearAllHandlers();
        RacingServices::Clear();
        RoadPieceTest::TearDown();
    }

    // Makes a car, sets its follower at the start of the lane and turns its grid object to the
    // given yaw in degrees. With a null lane the follower is not given a position. The fixture
    // keeps the car for teardown, and the returned reference stays usable while further cars are
    // made.
    MachineTestCar& MakeCar(TrackPath* lane, float yaw = 0.0f) {
        MachineTestCar made = RoadTesting::MakeGridCar({.initialize = true, .anchored = true});
        if (lane != nullptr) made.follower->InitPosition(lane, lane->StartAnchor->transform()->position());
        made.gridObject->transform()->setEulerAngles({0.0f, yaw, 0.0f});
        cars.push_back(made);
        return cars.back();
    }

    static void Hit(Tamsel::Racing::CollisionCastReceiver* receiver, const MachineTestCar& car) {
        RoadTesting::HitWithCar(receiver, car);
    }

    // Makes the scene count as a race by registering a context whose IsRacingMode is true. It
    // affects what is asked afterwards, so a test can check the behaviour outside a race first and
    // call this later.
    static void MakeRaceScene() {
        auto wrapper = std::make_shared<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(Engine::GameObject::Create("Race")->AddComponent<MachineTestRaceContext>());
        RacingServices::Set<GameSceneContextWrapperService>(wrapper);
    }

    /// The expected launch of a car from `from`, `tiles` tiles along `forward` at `degrees`.
    static Vector3 ExpectedLaunch(Vector3 from, Vector3 forward, float degrees, float tiles, float gravity) {
        // The target lies level with the start along a level forward. For 3 tiles along +x it is
        // the start plus (3 * TileSize, 0, 0).
        const Vector3 target = from + forward * (tiles * SpecialPieceHelpers::TileSize());
        const std::optional<Vector3> v = TrackConnectionHelper::GetLaunchVelocity(
            TrackConnectionHelper::DegreesToSlope(degrees), from, target, gravity);
        // The solver gives no value when it finds no launch. That is recorded as a failure here,
        // and the zero vector only lets the test run on to its end.
        EXPECT_TRUE(v.has_value());
        return v.value_or(Vector3{});
    }

    static void Run(MachineContext* context, float seconds, float step = 0.05f) {
        // The small margin keeps rounding in the summed time from adding a step. For 1.6 s at 0.05
        // s the last pass starts near 1.55, which makes 32 updates; 0 s makes none, so the state
        // can be read just as it stands.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) context->UpdateContext(step);
    }

    std::deque<MachineTestCar> cars;  // stable references as cars are added
    std::vector<MachineSound> machineSounds;
};

// ---- trampoline -------------------------------------------------------------------------------

TEST_F(SpecialPieceMachineTest, TheTrampolineThrowsOnlyTheFirstCarAndReArmsWhenItLands) {
    // The straight lies one cell before the jump. It is noted below as the last piece the first
    // car was attached to, which makes it the piece the landing must ask for.
    TrackPieceComponent* before = Place("1x1_Straight", 1, 1, 90.0f);
    TrackPieceComponent* jump = Place("1x1_TrampolineJump", 2, 1, 90.0f);
    ASSERT_NE(jump, nullptr);
    auto* trampoline = jump->GetComponentInChildren<Special::JumpCollider>();
    ASSERT_NE(trampoline, nullptr);
    MachineTestCar& first = MakeCar(LaneA(jump), 90.0f);
    MachineTestCar& second = MakeCar(LaneB(jump), 90.0f);
    first.car->GetVehicleSimulationData().m_LastAttachedTrackPieceComponent = before;

    Hit(trampoline, first);
    Hit(trampoline, second);
    // Both are references to the car's live data, so the checks after the landing read the new
    // values without fetching them again.
    const VehicleSimulationData& flight = first.car->GetVehicleSimulationData();
    const VehicleSimulationController& simulation = first.car->GetVehicleSimulationController();
    EXPECT_EQ(simulation.CurrentSimulationMode(), eSimulationMode::SIMULATION);
    EXPECT_EQ(flight.m_CurrentJumpType, eCurrentJumpType::NORMAL_JUMP);
    EXPECT_TRUE(flight._stuntsDisabled);
    const Vector3 forward = trampoline->AssociatedCollider()->transform()->forward();
    // The trampoline aims 3 tiles ahead at 60 degrees and the car receives a fifth of that
    // velocity. The factor scales the whole vector, so the direction of the launch stays at 60
    // degrees.
    const Vector3 launch = ExpectedLaunch(first.follower->transform()->position(), forward, 60.0f, 3.0f,
                                          simulation.GravityAcceleration()) *
                           0.2f;
    ExpectNear(flight.m_ExternalLaunchVelocity, launch);
    ExpectNear(flight.m_CurrentVelocityVector, launch);
    EXPECT_FALSE(first.car->IsGoingBackwards()) << "the flag only lasts the launch";
    // The disabled collider is what makes the trampoline serve one car at a time. It stays off
    // until the flight ends.
    EXPECT_FALSE(trampoline->AssociatedCollider()->enabled());
    EXPECT_EQ(second.car->GetVehicleSimulationController().CurrentSimulationMode(), eSimulationMode::TRACK_BASED)
        << "the second car drives over the disabled trampoline";

    // Raised by hand in place of a real flight. The landing must put the car back on the track,
    // allow stunts again, request one attachment and switch the collider on.
    first.car->GetVehicleSimulationController().RaiseSimulationHitGround();
    EXPECT_EQ(simulation.CurrentSimulationMode(), eSimulationMode::TRACK_BASED);
    EXPECT_FALSE(flight._stuntsDisabled);
    ASSERT_EQ(first.car->AttachRequests().size(), 1u);
    EXPECT_EQ(first.car->AttachRequests()[0].m_TrackPiece.get(), before);
    EXPECT_TRUE(trampoline->AssociatedCollider()->enabled());
    first.car->GetVehicleSimulationController().RaiseSimulationHitGround();  // heard once
    EXPECT_EQ(first.car->AttachRequests().size(), 1u);

    Hit(trampoline, second);
    EXPECT_EQ(trampoline->ThrownVehicle(), second.car) << "armed again: the next car flies";
}

TEST_F(SpecialPieceMachineTest, ATrampolineReArmsWhenItsCarNeverLandsAndThrowsBackwardsOnAReversedPiece) {
    TrackPieceComponent* jump = Place("1x1_TrampolineJump", 2, 1, 90.0f);
    auto* trampoline = jump->GetComponentInChildren<Special::JumpCollider>();
    const Engine::Collider* pad = trampoline->AssociatedCollider();

    // Reset onto the road (a respawn) without a landing.
    MachineTestCar& reset = MakeCar(LaneA(jump), 90.0f);
    Hit(trampoline, reset);
    // No hit-ground event comes with this change of mode, so the landing handler never runs. The
    // trampoline has to notice in its own Update that its car is back on the track.
    reset.car->GetVehicleSimulationController().ChangeSimulationMode(eSimulationMode::TRACK_BASED);
    trampoline->Update();
    EXPECT_TRUE(pad->enabled());
    EXPECT_EQ(trampoline->ThrownVehicle(), nullptr);

    // The car is destroyed in the air (unregistered).
    MachineTestCar& gone = MakeCar(LaneA(jump), 90.0f);
    Hit(trampoline, gone);
    // The car is cleaned up before its object is destroyed, the same order that TearDown uses.
    gone.car->CleanUp();
    gone.gridObject->CleanUp();
    Engine::Object::DestroyImmediate(gone.gridObject->gameObject());
    // This is a reference into the fixture's list, so the assignment empties the stored entry and
    // TearDown passes over the destroyed car.
    gone = {};
    MachineTestCar& next = MakeCar(LaneA(jump), 90.0f);
    // There is no Update between the loss of the car and this hit, so the hit itself has to find
    // that the thrown car is gone and arm the trampoline again.
    Hit(trampoline, next);
    EXPECT_EQ(trampoline->ThrownVehicle(), next.car) << "the next hit finds the trampoline re-armed";

    // The scene ends while a car is up.
    trampoline->Initialize();
    // The last car never landed, yet cleaning up must leave the collider enabled. Otherwise the
    // piece would stay dead the next time it is used.
    trampoline->CleanUp();
    EXPECT_TRUE(pad->enabled());

    // A piece run backwards throws toward the trampoline's back; a car heading that way is told so.
    jump->SetIsConnectedBackwards(true);
    // A yaw of 90 degrees faces +x, so 270 faces -x, the way traffic runs over this piece once it
    // is connected backwards.
    MachineTestCar& reverse = MakeCar(LaneA(jump), 270.0f);
    Hit(trampoline, reverse);
    const VehicleSimulationData& flight = reverse.car->GetVehicleSimulationData();
    // Same launch as on a forward piece, 3 tiles at 60 degrees scaled by 0.2, with only the
    // direction negated. The collider's transform does not turn when the piece is reversed, so the
    // sign has to come from the connection flag.
    const Vector3 expected =
        ExpectedLaunch(reverse.follower->transform()->position(), -pad->transform()->forward(), 60.0f, 3.0f,
                       reverse.car->GetVehicleSimulationController().GravityAcceleration()) *
        0.2f;
    ExpectNear(flight.m_ExternalLaunchVelocity, expected);
    EXPECT_LT(flight.m_ExternalLaunchVelocity.x, 0.0f) << "the piece faces +x; its reversed run goes toward -x";
}

// ---- catapult ---------------------------------------------------------------------------------

TEST_F(SpecialPieceMachineTest, TheCatapultThrowsArmedOnlyAndSparesATimedStopAndSetsTheJumpDistancesForTheLaunch) {
    TrackPieceComponent* piece = Place("1x1_Catapult", 2, 2, 0.0f);
    ASSERT_NE(piece, nullptr);
    auto* catapult = piece->GetComponentInChildren<Special::CatapultCollider>();
    ASSERT_NE(catapult, nullptr);
    MachineTestCar& car = MakeCar(LaneA(piece));

    catapult->SetIsCatapultActive(false);
    Hit(catapult, car);
    EXPECT_TRUE(car.car->GetVehicleSimulationData().m_Launches.empty()) << "disarmed";

    MachineTestCar& stopped = MakeCar(LaneB(piece));
    // The state is set before the hit, and the catapult is armed only afterwards, so the timed
    // stop alone can explain why this car is not launched.
    stopped.car->GetVehicleContext()->SetState(eVehicleStateID::STOP_WITH_TIMER);
    catapult->SetIsCatapultActive(true);
    Hit(catapult, stopped);
    EXPECT_TRUE(stopped.car->GetVehicleSimulationData().m_Launches.empty()) << "a timed stop is spared";

    // A new context starts the car from a default state, so the KNOCK_OUT read below can only come
    // from the throw.
    car.car->SetVehicleContext(std::make_shared<VehicleContext>());
    EXPECT_TRUE(catapult->IsPhysicsObstacle());
    Hit(catapult, car);
    ASSERT_EQ(car.car->GetVehicleSimulationData().m_Launches.size(), 1u);
    // Refers to an element of the launch list, so it is read only before the next hit adds another
    // launch. After that hit the test takes the list's last element afresh.
    const VehicleLaunchRequest& launch = car.car->GetVehicleSimulationData().m_Launches[0];
    ExpectNear(launch.forward, {0, 0, 1});
    EXPECT_FLOAT_EQ(launch.trajectoryAngle, 45.0f);
    EXPECT_FLOAT_EQ(launch.tilesLaunchDistance, 2.0f);
    EXPECT_EQ(car.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::KNOCK_OUT);
    // The jump distances belong to the piece and matter only while a launch is being made. Values
    // left behind would change how the piece is treated afterwards, so both must be 0 again here.
    EXPECT_EQ(piece->GetTrackJumpData().MinJump(), 0);
    EXPECT_EQ(piece->GetTrackJumpData().MaxJump(), 0) << "back to none after the launch";
    EXPECT_FALSE(catapult->IsPhysicsObstacle()) << "the flight no longer bounces off it";

    // The catapult is still armed from above and throws the same car a second time. At yaw 0 the
    // piece faces +z, so its reversed run throws toward -z.
    piece->SetIsConnectedBackwards(true);
    Hit(catapult, car);
    ExpectNear(car.car->GetVehicleSimulationData().m_Launches.back().forward, {0, 0, -1});
}

TEST_F(SpecialPieceMachineTest, TheCatapultMachineArmsPerStateInItsTemplatesOrderAndPlaysItsSounds) {
    TrackPieceComponent* piece = Place("1x1_Catapult", 2, 2, 0.0f);
    auto* context = piece->GetComponentInChildren<Special::CatapultMachineContext>();
    auto* catapult = piece->GetComponentInChildren<Special::CatapultCollider>();
    ASSERT_NE(context, nullptr);
    // Enters the first state at once, which is why the first step below can expect Loading after 0
    // s.
    context->Initialize();
    // Loading 1.5 s (disarmed), Armed 2.5 s (armed), Fire 0.5 s (disarmed, launch sound), then Loading.
    const struct {
        float after;
        const char* state;
        // The times are measured from the previous row. Added up, the checks fall at 1.6, 4.1 and
        // 4.6 s, each 0.1 s past a change of state at 1.5, 4.0 and 4.5 s, so rounding in the steps
        // cannot move a check to the wrong side.
        bool armed;
    } steps[] = {{0.0f, "Loading", false}, {1.6f, "Armed", true}, {2.5f, "Fire", false}, {0.5f, "Loading", false}};
    for (const auto& s : steps) {
        Run(context, s.after);
        ASSERT_NE(context->CurrentState(), nullptr);
        EXPECT_EQ(context->CurrentState()->gameObject()->name(), s.state);
        EXPECT_EQ(catapult->IsCatapultActive(), s.armed) << s.state;
    }
    // The whole list is compared, so this also proves that Loading and Armed are silent and that
    // the launch sound is raised once.
    EXPECT_EQ(machineSounds, std::vector{MachineSound::RACE_JUMP_START});

    // A catapult state under another machine only animates and sounds.
    auto* other = Engine::GameObject::Create("Other")->AddComponent<MachineContext>();
    auto* state = other->gameObject()->AddComponent<Special::CatapultMachineState>();
    state->SetIsCatapultActiveInState(false);
    // The first of the two sounds is the one heard when the state is entered, here by Initialize
    // below.
    state->SetAudioEvents(MachineSound::BOOST_TRACK, MachineSound::NONE);
    other->AddState(state);
    other->SetInitialState(state);
    other->Initialize();
    EXPECT_FALSE(catapult->IsCatapultActive());
    EXPECT_EQ(machineSounds.back(), MachineSound::BOOST_TRACK);
}

// ---- gorilla ----------------------------------------------------------------------------------

class GorillaCatapultTest : public SpecialPieceMachineTest {
protected:
    void SetUp() override {
        SpecialPieceMachineTest::SetUp();
        gridObjects = MakeObjectManager();
        gorilla = Place("1x2_GorillaCatapult_RM", 2, 2, 0.0f);
        ASSERT_NE(gorilla, nullptr);
        context = gorilla->GetComponentInChildren<Gorilla::GorillaCatapultContext>();
        collider = gorilla->GetComponentInChildren<Gorilla::GorillaCatapultCollider>();
        ASSERT_NE(context, nullptr);
        ASSERT_NE(collider, nullptr);
    }

    /// Runs the machine until it enters the state with the id.
    void RunTo(const Gorilla::eGorillaCatapultID& id) {
        for (int step = 0; step < 400; ++step) {
            if (context->CurrentState() != nullptr && context->CurrentState()->StateID() == id.Value()) return;
            context->UpdateContext(0.05f);
        }
        FAIL() << "never reached " << id.Value();
    }

    /// Whether every path blocker of a gorilla piece is active.
    static bool BlockersActive(const TrackPieceComponent* piece) {
        const Engine::Transform* blockers = piece->transform()->Find("PathBlockers");
        // Starts false when there are no blockers, so an empty group is not taken for an active
        // one. A false result means at least one blocker is off, not that they all are.
        bool all = blockers->childCount() > 0;
        for (int i = 0; i < blockers->childCount(); ++i) all = all && blockers->GetChild(i)->gameObject()->activeSelf();
        return all;
    }

    GridObjectManager* gridObjects = nullptr;
    TrackPieceComponent* gorilla = nullptr;
    Gorilla::GorillaCatapultContext* context = nullptr;
    Gorilla::GorillaCatapultCollider* collider = nullptr;
};

TEST_F(GorillaCatapultTest, ItCrushesWhileSmashingAndThrowsWhileLiftingButSparesATimedStop) {
    context->Initialize();
    EXPECT_EQ(context->CurrentState()->StateID(), "INITIALIZATION");
    const auto* first = dynamic_cast<Gorilla::GorillaCatapultInitialization*>(context->CurrentState());
    ASSERT_NE(first, nullptr);
    // The duration is held to a range and not to a value, so nothing later in this test may count
    // on when the first state ends.
    EXPECT_GE(first->StateDuration(), 0.0f);
    EXPECT_LE(first->StateDuration(), 5.0f);

    MachineTestCar& car = MakeCar(LaneA(gorilla));
    MachineTestCar& stopped = MakeCar(LaneB(gorilla));
    stopped.car->GetVehicleContext()->SetState(eVehicleStateID::STOP_WITH_TIMER);
    Hit(collider, car);
    EXPECT_TRUE(car.car->GetVehicleContext()->RequestedStates().empty()) << "idle: nothing happens";

    RunTo(Gorilla::eGorillaCatapultID::SMASH_ANTICIPATION);
    // Comparing the whole list shows that the initialization state raised no sound before this
    // one.
    EXPECT_EQ(machineSounds, std::vector{MachineSound::GORILLA_SMASH});
    RunTo(Gorilla::eGorillaCatapultID::SMASH);
    EXPECT_TRUE(collider->CanTriggerCrushingBehaviour());
    Hit(collider, car);
    // The second hit meets a car that is already crushed. It must lengthen that state and not
    // request it again, hence one CRUSHED request and one extension.
    Hit(collider, car);
    Hit(collider, stopped);
    EXPECT_EQ(car.car->GetVehicleContext()->RequestedStates(), std::vector{eVehicleStateID::CRUSHED});
    EXPECT_EQ(car.car->GetVehicleContext()->StateExtensions(), 1) << "hit again: extended";
    // The single request is the timed stop the test set itself. A crush would have made it two.
    EXPECT_EQ(stopped.car->GetVehicleContext()->RequestedStates().size(), 1u) << "the timed stop is not crushed";
    RunTo(Gorilla::eGorillaCatapultID::SMASH_IDLE);
    EXPECT_FALSE(collider->CanTriggerCrushingBehaviour());

    RunTo(Gorilla::eGorillaCatapultID::LIFT);
    EXPECT_EQ(machineSounds.back(), MachineSound::GORILLA_LIFT_UP);
    EXPECT_TRUE(context->RockParticles()->isPlaying()) << "the lift raises dust and rocks";
    // Drops the crushed state left from the smash, so the lift meets a car in its default state.
    car.car->SetVehicleContext(std::make_shared<VehicleContext>());
    int collisions = 0;
    // Counted from here on, so the hits during the smash do not show. A throw lets the car go and
    // must not also report a crash.
    collider->OnCollision.Add([&] { ++collisions; });
    Hit(collider, car);
    Hit(collider, stopped);
    ASSERT_EQ(car.car->GetVehicleSimulationData().m_Launches.size(), 1u);
    EXPECT_FLOAT_EQ(car.car->GetVehicleSimulationData().m_Launches[0].tilesLaunchDistance, 3.0f);
    ExpectNear(car.car->GetVehicleSimulationData().m_Launches[0].forward, collider->CatapultForward());
    EXPECT_TRUE(stopped.car->GetVehicleSimulationData().m_Launches.empty());
    EXPECT_EQ(collisions, 0) << "the throw raises no collision";
    // The collider stops being an obstacle so that the thrown car can leave through it. By
    // LIFT_IDLE it must be one again, which is checked below.
    EXPECT_FALSE(collider->IsPhysicsObstacle());
    EXPECT_EQ(gorilla->GetTrackJumpData().MaxJump(), 0);
    RunTo(Gorilla::eGorillaCatapultID::LIFT_IDLE);
    EXPECT_FALSE(collider->CanTriggerCatapultBehaviour());
    EXPECT_TRUE(collider->IsPhysicsObstacle());

    // The clip's event that ends a lift reaches the collider through its object's messages.
    collider->SetIsPhysicsObstacle(false);
    // Sent by name, the way an animation clip calls its object, so the test fails if the handler's
    // name and the message drift apart.
    EXPECT_EQ(Engine::MessageTable::Send(collider->gameObject(), "ResetPhysics"), 1);
    EXPECT_TRUE(collider->IsPhysicsObstacle());
}

TEST_F(GorillaCatapultTest, PathBlockersFollowPlacedAndRemovedPiecesExceptTheFinishLine) {
    context->Initialize();
    ASSERT_TRUE(BlockersActive(gorilla));
    TrackPieceComponent* placed = Place("1x1_Straight", 2, 4, 0.0f);
    // The wait adds up over updates: 0.4 s is short of the half second, and the next 0.15 s brings
    // it to 0.55 s, past it.
    context->UpdateContext(0.4f);
    EXPECT_TRUE(BlockersActive(gorilla)) << "not before half a second";
    context->UpdateContext(0.15f);
    EXPECT_FALSE(BlockersActive(gorilla)) << "placing a piece clears them half a second later";

    TrackPieceComponent* finish = MakeRoadPiece("1x1_Straight");
    // The item ID is what marks this straight as the finish line. It must be registered with the
    // manager before the event below, since that is where the gorilla can find it.
    finish->OwnerGridObject()->SetItemIDValue(std::string(GridObjectManager::FINISH_LINE_ITEM_ID));
    finish->OwnerGridObject()->Attributes().m_IsUnique = true;
    gridObjects->RegisterGridObject(finish->OwnerGridObject());
    // Raised by hand for a piece that still exists. For an ordinary piece this event would switch
    // the blockers on again, as the removal at the end of the test shows.
    TrackPieceComponent::OnTrackPieceRemoved().Invoke(finish);
    EXPECT_FALSE(BlockersActive(gorilla)) << "a finish line placed after the gorilla started is known too";
    // Ends the first gorilla's interest in track events. Its blockers are still off, so they serve
    // as the witness in the last check.
    context->Cleanup();
    // A fresh gorilla takes the scene's finish line when it starts.
    TrackPieceComponent* second = Place("1x2_GorillaCatapult_RM", 5, 2, 0.0f);
    auto* secondContext = second->GetComponentInChildren<Gorilla::GorillaCatapultContext>();
    secondContext->Initialize();
    // Switched off by hand, because a removal can only be seen to restore them from the off state.
    secondContext->EnablePathBlockerCollider(false);
    TrackPieceComponent::OnTrackPieceRemoved().Invoke(finish);
    EXPECT_FALSE(BlockersActive(second)) << "moving the finish line leaves them as they are";
    // No update follows, so unlike a placement a removal must act within the event itself.
    Remove(placed);
    EXPECT_TRUE(BlockersActive(second)) << "removing another piece restores them at once";
    EXPECT_FALSE(BlockersActive(gorilla)) << "a cleaned-up gorilla no longer follows the pieces";
}

TEST_F(GorillaCatapultTest, InTheTrayItOnlyAnimates) {
    // A tray piece is an instance of the template that is never placed on the grid. The fixture's
    // pointers are turned to this preview below, so the helpers and checks act on it and not on
    // the placed gorilla.
    Engine::GameObject* preview = Engine::Instantiate(TrackPieceTemplates::LoadItem("1x2_GorillaCatapult_RM"));
    context = preview->GetComponentInChildren<Gorilla::GorillaCatapultContext>();
    collider = preview->GetComponentInChildren<Gorilla::GorillaCatapultCollider>();
    made.emplace_back(preview->GetComponent<GridObject>());  // cleaned up with the scene's pieces
    preview->GetComponent<ContextComponent>()->InitializeForTray();
    EXPECT_TRUE(context->IsInTray());
    EXPECT_TRUE(context->UseEngineUpdate()) << "the tray's machines run on the engine's frames";
    // Leaves the steps below as the only source of time, so the machine is not advanced twice.
    context->SetUseEngineUpdate(false);  // stepped by hand here
    gorilla = preview->GetComponent<TrackPieceComponent>();
    MachineTestCar& car = MakeCar(LaneA(gorilla));
    // Covers 20 s in steps of 0.05 s and hits the collider at each one, so a crush or throw that
    // was on for a single step would still be caught.
    for (int step = 0; step < 400; ++step) {
        context->UpdateContext(0.05f);
        EXPECT_FALSE(collider->CanTriggerCrushingBehaviour());
        EXPECT_FALSE(collider->CanTriggerCatapultBehaviour());
        Hit(collider, car);
    }
    EXPECT_TRUE(machineSounds.empty());
    EXPECT_TRUE(car.car->GetVehicleContext()->RequestedStates().empty());
    TrackPieceComponent::OnTrackPieceRemoved().Invoke(nullptr);  // a tray gorilla follows no piece

    auto* listener = gorilla->GetComponentInChildren<Gorilla::GorillaCatapultAnimationListener>();
    auto* shake = gorilla->GetComponentInChildren<Engine::Rig::ImpulseSource>();
    // The two messages differ on purpose: the smash event checks for the tray before it shakes,
    // while TriggerShake shakes wherever it is called. The one impulse at the end therefore
    // belongs to the second message.
    Engine::MessageTable::Send(listener->gameObject(), "OnSmashHitGround");
    EXPECT_TRUE(shake->Impulses().empty()) << "no shake from the tray";
    Engine::MessageTable::Send(listener->gameObject(), "TriggerShake");
    EXPECT_EQ(shake->Impulses().size(), 1u);
}

TEST_F(GorillaCatapultTest, ItsAnimatorTakesTheMachinesTriggersAndItsClipsCallTheEntryPoints) {
    Engine::Animator* animator = context->GorillaAnimator();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(animator->isInitialized());
    // The trigger names exist twice, as constants in the states and as parameters in the
    // template's animator. This ties them together, so renaming one side alone fails here.
    for (const std::string_view trigger : {Gorilla::GorillaCatapultSmashAnticipation::SMASH_ANTICIPATION_ANIM_TRIGGER,
                                           Gorilla::GorillaCatapultSmash::SMASH_ANIM_TRIGGER,
                                           Gorilla::GorillaCatapultLiftAnticipation::LIFT_ANTICIPATION_ANIM_TRIGGER,
                                           Gorilla::GorillaCatapultLift::LIFT_ANIM_TRIGGER})
        EXPECT_TRUE(animator->HasParameter(Engine::Animator::StringToHash(trigger))) << trigger;

    // The smash's fists hit the ground: a shake and dust; the lift shakes and ends by restoring the obstacle.
    auto* shake = gorilla->GetComponentInChildren<Engine::Rig::ImpulseSource>();
    // The trigger goes straight to the animator and the machine is never started in this test, so
    // what follows is the work of the clip's events alone.
    animator->SetTrigger("Smash");
    // 20 frames of 0.05 s play 1 s, enough to pass the moment the fists land. The lift below gets
    // 30 frames, 1.5 s, to reach the event at its end.
    for (int frame = 0; frame < 20; ++frame) animator->Update(0.05f);
    EXPECT_EQ(shake->Impulses().size(), 1u);
    EXPECT_TRUE(context->RockParticles()->isPlaying());
    collider->SetIsPhysicsObstacle(false);
    animator->SetTrigger("Lift");
    for (int frame = 0; frame < 30; ++frame) animator->Update(0.05f);
    // The impulses add up: one from the smash and one from the lift.
    EXPECT_EQ(shake->Impulses().size(), 2u);
    EXPECT_TRUE(collider->IsPhysicsObstacle());
}

TEST_F(SpecialPieceMachineTest, TheTurbineAndSpiderClipsCallTheirEntryPoints) {
    TrackPieceComponent* piece = Place("1x1_TrackTurbine", 2, 2, 0.0f);
    auto* turbine = piece->GetComponentInChildren<Special::TrackTurbines::TrackTurbineEvents>();
    auto* blades = turbine->GetComponent<Engine::Animator>();
    ASSERT_NE(blades, nullptr);
    blades->Update(0.1f);
    EXPECT_TRUE(turbine->TrackAttachedEvents().back()->IsEventActive()) << "on as the blades start";
    // With the first 0.1 s this comes to 2.6 s of the blades' clip, by which time the event that
    // switches them off has passed.
    for (int frame = 0; frame < 25; ++frame) blades->Update(0.1f);
    EXPECT_FALSE(turbine->TrackAttachedEvents().front()->IsEventActive()) << "off later in the turn";

    TrackPieceComponent* lair = Place("1x2_SpiderLair", 5, 2, 0.0f);
    auto* spider = lair->GetComponentInChildren<Special::SpiderLair::SpiderLairEvents>();
    auto* legs = spider->GetComponent<Engine::Animator>();
    ASSERT_NE(legs, nullptr);
    for (int frame = 0; frame < 30; ++frame) legs->Update(0.1f);  // one stomp cycle of 3 s
    // One cycle holds two stomps, each giving one shake. A longer run would enter the next cycle
    // and could raise the count.
    EXPECT_EQ(spider->GetComponent<Engine::Rig::ImpulseSource>()->Impulses().size(), 2u);
    EXPECT_TRUE(lair->transform()->Find("Warning")->gameObject()->GetComponent<Engine::ParticleSystem>()->isPlaying());
}

TEST(GorillaCatapultRockColor, TheTerrainUnderTheLiftedTileGivesTheRockColor) {
    using Gorilla::GorillaCatapultContext;
    const Engine::Color fallback = GorillaCatapultContext::DEFAULT_ROCK_COLOR;
    // With no tile to read a terrain from, the colour falls back to the default.
    EXPECT_FLOAT_EQ(GorillaCatapultContext::GetRockColor(nullptr).r, fallback.r);
    const struct {
        eTerrainType terrain;
        float red;
    } cases[] = {{eTerrainType::ASPHALT, 40.0f / 255.0f},
                 {eTerrainType::PAVEMENT, 220.0f / 255.0f},
                 {eTerrainType::ROCKY, 120.0f / 255.0f},
                 {eTerrainType::GRASS, 120.0f / 255.0f}};
    for (const auto& c : cases) {
        const auto& table = GorillaCatapultContext::TERRAIN_TO_ROCK_COLOR();
        const auto found = table.find(c.terrain);
        // Not every terrain needs an entry in the table. One without an entry takes the default
        // colour, so its expected red in the cases above is the default's red.
        const float red = found != table.end() ? found->second.r : fallback.r;
        EXPECT_FLOAT_EQ(red, c.red) << static_cast<int>(c.terrain);
    }
}

// ---- alligator --------------------------------------------------------------------------------

TEST_F(SpecialPieceMachineTest, OnlyTheAlligatorAtTheRacersEndStartsInARace) {
    TrackPieceComponent* loop = Place("4x4_TrippleLoop", 3, 3, 0.0f);
    ASSERT_NE(loop, nullptr);
    TrackPieceComponent* entry = MakeRoadPiece("1x1_Straight");
    TrackPieceComponent* exit = MakeRoadPiece("1x1_Straight");
    // The two neighbours tell the ends of the loop apart: entry sits at the start of lane A and
    // exit at its end. The race path is later matched against these connections.
    loop->AssignTrackPieceConnection(entry, LaneA(loop)->StartAnchor.get());
    loop->AssignTrackPieceConnection(exit, LaneA(loop)->EndAnchor.get());
    ASSERT_EQ(loop->GetTrackPieceConnection(true), entry);
    auto alligators = loop->GetComponentsInChildren<Alligator::AlligatorTripleLoopContext>();
    ASSERT_EQ(alligators.size(), 2u);
    // The order comes from the template's children: the first alligator guards the start of the
    // lane and the second its end. Changing that order in the template would swap the results
    // below.
    Alligator::AlligatorTripleLoopContext* startAlligator = alligators[0];
    Alligator::AlligatorTripleLoopContext* endAlligator = alligators[1];

    // Outside races both start.
    EXPECT_TRUE(startAlligator->CanStartInScene());
    EXPECT_TRUE(endAlligator->CanStartInScene());

    MakeRaceScene();
    const struct {
        std::vector<TrackPieceComponent*> path;
        // What decides is the piece just before the loop in the path. In the first case that is
        // entry, connected at the start, so the start alligator runs; in the reversed path it is
        // exit, so the end alligator runs. With no piece before the loop, or no loop in the path,
        // neither does.
        bool start, end;
    } cases[] = {
        {{entry, loop, exit}, true, false},
        {{exit, loop, entry}, false, true},
        {{entry, exit}, false, false},  // the loop off the race path
        {{loop, exit}, false, false},   // the loop first: no piece before it
        {{}, false, false},
    };
    for (const auto& c : cases) {
        // Each case gets its own configuration, which replaces the previous one in the services,
        // so no path carries over.
        auto configuration = std::make_shared<RaceConfigurationManager>();
        auto path = std::make_shared<RacePath>();
        for (TrackPieceComponent* piece : c.path) path->TracksInPath().emplace_back(piece);
        configuration->SetValidRacePath(path);
        RacingServices::Set<RaceConfigurationManager>(configuration);
        EXPECT_EQ(startAlligator->CanStartInScene(), c.start) << c.path.size();
        EXPECT_EQ(endAlligator->CanStartInScene(), c.end) << c.path.size();
    }
    RacingServices::Remove<RaceConfigurationManager>();
    EXPECT_FALSE(startAlligator->CanStartInScene()) << "no race path";

    // The machines in a race scene: none starts before the race is validated, then only the alligator
    // at the racers' end runs its template's states while the other keeps still.
    TrackPieceComponent* raced = MakeRoadPiece("4x4_TrippleLoop");
    // Only the start needs a neighbour, as the path used below is entry and then this loop.
    raced->AssignTrackPieceConnection(entry, LaneA(raced)->StartAnchor.get());
    auto racedAlligators = raced->GetComponentsInChildren<Alligator::AlligatorTripleLoopContext>();
    EXPECT_EQ(racedAlligators[0]->CurrentState(), nullptr);
    EXPECT_EQ(racedAlligators[1]->CurrentState(), nullptr);
    SetValidRacePath({entry, raced});
    auto* holder = raced->OwnerGridObject()->GetGridObjectComponent<ContextComponent>();
    ASSERT_NE(holder, nullptr);
    // Stands for the moment the race is accepted. The path has to be set before it, because the
    // machines decide here whether they start.
    holder->OnRaceValidated();
    EXPECT_EQ(racedAlligators[1]->CurrentState(), nullptr);
    ASSERT_NE(racedAlligators[0]->CurrentState(), nullptr);
    EXPECT_EQ(racedAlligators[0]->CurrentState()->StateID(), "IDLE");
    // 74 frames of 0.05 s make 3.7 s. Idle and anticipation end at 3.6 s, so the check falls 0.1 s
    // into the chomp.
    for (int frame = 0; frame < 74; ++frame) holder->UpdateComponent(0.05f);  // idle 3 s, anticipation 0.6 s
    EXPECT_EQ(racedAlligators[0]->CurrentState()->StateID(), "CHOMP");
    EXPECT_TRUE(racedAlligators[0]->StarBlinkParticles()->isPlaying());
}

// ---- turbines and spider lair -----------------------------------------------------------------

TEST_F(SpecialPieceMachineTest, TheTurbineSwitchesItsEventsOnEveryLaneAndTheSpiderWarnsOnlyAtItsAnchors) {
    TrackPieceComponent* piece = Place("1x1_TrackTurbine", 2, 2, 0.0f);
    ASSERT_NE(piece, nullptr);
    auto* turbine = piece->GetComponentInChildren<Special::TrackTurbines::TrackTurbineEvents>();
    ASSERT_NE(turbine, nullptr);
    ASSERT_EQ(turbine->TrackAttachedEvents().size(), 3u) << "the event and its copies on lanes B and C";
    Engine::MessageTable::Send(turbine->gameObject(), "ActivateEvents");
    // Every event is checked, since a car on lane B or C meets the copy for its own lane and not
    // the original.
    for (const auto& event : turbine->TrackAttachedEvents()) EXPECT_TRUE(event->IsEventActive());
    Engine::MessageTable::Send(turbine->gameObject(), "DeactivateEvents");
    for (const auto& event : turbine->TrackAttachedEvents()) EXPECT_FALSE(event->IsEventActive());

    TrackPieceComponent* lair = Place("1x2_SpiderLair", 5, 2, 0.0f);
    auto* spider = lair->GetComponentInChildren<Special::SpiderLair::SpiderLairEvents>();
    ASSERT_NE(spider, nullptr);
    auto* warning = lair->transform()->Find("Warning")->gameObject()->GetComponent<Engine::ParticleSystem>();
    const Vector3 anchor = lair->transform()->Find("LegAnchorRight")->position();
    Engine::MessageArgument right;
    // The clip passes the leg as a number, and 1 selects the right anchor.
    right.intValue = 1;
    Engine::MessageTable::Send(spider->gameObject(), "PlayWarningVFX", right);
    ExpectNear(warning->transform()->position(), anchor);
    EXPECT_TRUE(warning->isPlaying());
    // Stops the effect started above, so that it playing after the calls below could only be their
    // doing.
    warning->Stop(true);
    // The values on either side of the valid indices 0 and 1. A bad index must be ignored and not
    // used to look up an anchor.
    for (const int bad : {-1, 2}) spider->PlayWarningVFX(bad);
    EXPECT_FALSE(warning->isPlaying()) << "no anchor of that index: nothing plays";
    spider->DoSmash();
    // The count also shows that the warnings played earlier shook nothing.
    EXPECT_EQ(spider->GetComponent<Engine::Rig::ImpulseSource>()->Impulses().size(), 1u);
}

}  // namespace
