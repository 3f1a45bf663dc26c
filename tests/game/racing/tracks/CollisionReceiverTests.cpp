/*
 * Hits cars against several kinds of collision receiver and checks what is left on the car or on
 * the receiver itself. The fixture lays three straights in a row and makes cars that stand on a
 * lane or on none. The trampoline's calculations are called directly, while the crusher, barrier,
 * ricochet wall and vignette are judged by the car's state after a hit. The sound wall also needs
 * a race context among the services and a clock moved frame by frame, since it rests after a hit.
 */
#include <deque>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/tracks/collision/BounceCastReceiver.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CrushingCollider.h"
#include "game/tracks/collision/RicochetCollider.h"
#include "game/tracks/collision/SFXCollider.h"
#include "game/tracks/collision/StopCollider.h"
#include "game/tracks/collision/VignettesCollider.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/game/tracks/GridCar.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;

/// A car on a grid object of its own (so casts find it), with a follower on a lane.
using ReceiverTestCar = RoadTesting::GridCar;

class CollisionReceiverTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        MakeGrid(5, 3);
        // Columns 1 to 3 of row 1 hold pieces 0 to 2, turned by 90 degrees so that the road runs
        // along the row. The bounce test uses them as the road before, at and after the
        // trampoline.
        for (int column = 0; column < 3; ++column) pieces[column] = Place("1x1_Straight", column + 1, 1, 90.0f);
    }
    void TearDown() override {
        for (ReceiverTestCar& c : cars) {
            // Cars are cleaned up while the services are still set; clearing those comes after, so
            // clean-up code can still look them up.
            c.car->CleanUp();
            c.gridObject->CleanUp();
        }
        RacingServices::Clear();
        RoadPieceTest::TearDown();
    }

    // A null lane leaves the car off every path, a case the crusher and the barrier must ignore.
    // Otherwise the follower begins at the lane's start anchor.
    ReceiverTestCar& MakeCar(TrackPath* lane, bool human = true) {
        ReceiverTestCar made = RoadTesting::MakeGridCar({.human = human, .initialize = true});
        if (lane != nullptr) made.follower->InitPosition(lane, lane->StartAnchor->transform()->position());
        cars.push_back(made);
        return cars.back();
    }

    template <typename T>
    static T* MakeReceiver() {
        auto* go = Engine::GameObject::Create("Receiver");
        auto* receiver = go->AddComponent<T>();
        receiver->SetAssociatedCollider(go->AddComponent<Engine::BoxCollider>());
        return receiver;
    }

    static void Hit(Tamsel::Racing::CollisionCastReceiver* receiver, const ReceiverTestCar& car) {
        RoadTesting::HitWithCar(receiver, car);
    }

    TrackPieceComponent* pieces[3] = {};
    std::deque<ReceiverTestCar> cars;  // stable references as cars are added
};

TEST_F(CollisionReceiverTest, TheBounceAimsAtTheLaneAnchorOfThePieceAfterTheTrampoline) {
    BounceCastReceiver* bounce = MakeReceiver<BounceCastReceiver>();
    bounce->SetTrackPieceComponents({pieces[1]});
    SetValidRacePath({pieces[0], pieces[1], pieces[2]});
    ReceiverTestCar& car = MakeCar(LaneA(pieces[0]));
    // Raising the car by 5 makes the launch point and the aim differ in height, so the launch
    // velocity has to account for the drop.
    car.follower->transform()->setPosition(car.follower->transform()->position() + Vector3{0, 5, 0});
    const float gravity = -9.8f;

    const struct {
        bool backwards, left;
        TrackPath* lane;
        bool endAnchor;
    } cases[] = {
        {false, true, LaneA(pieces[2]), false},
        {false, false, LaneB(pieces[2]), false},
        {true, true, LaneB(pieces[2]), true},  // a left car landing backwards aims at lane B's end
        {true, false, LaneA(pieces[2]), true},
    };
    for (const auto& c : cases) {
        // A piece connected backwards is entered from its end. Seen from the car, the near anchor
        // is then the end anchor and the two lanes swap sides, which is why the expected lanes
        // cross over in the last two rows.
        pieces[2]->SetIsConnectedBackwards(c.backwards);
        car.car->SetIsOnLeftLane(c.left);
        const Vector3 aim = (c.endAnchor ? c.lane->EndAnchor : c.lane->StartAnchor)->AnchorPosition()->position();
        const std::optional<Vector3> expected = TrackConnectionHelper::GetLaunchVelocity(
            TrackConnectionHelper::DegreesToSlope(45.0f), car.follower->transform()->position(), aim, gravity);
        ASSERT_TRUE(expected.has_value());
        // Set afresh for each case, because a successful call overwrites it with the launch
        // velocity.
        Vector3 velocity{0, -1, 0};
        ASSERT_TRUE(bounce->CalculatePostCollisionBounceVelocityVector(velocity, {0, 1, 0}, car.follower, gravity))
            << c.backwards << c.left;
        ExpectNear(velocity, *expected);
    }

    // A trampoline ending the race path, or no race path at all: the plain bounce.
    Vector3 untouched{0, -1, 0};
    // With the trampoline as the last piece there is nothing to land on. The call returns false
    // and must leave the velocity as it was, which the final check confirms for both refusals.
    SetValidRacePath({pieces[0], pieces[1]});
    EXPECT_FALSE(bounce->CalculatePostCollisionBounceVelocityVector(untouched, {}, car.follower, gravity));
    RacingServices::Remove<RaceConfigurationManager>();
    EXPECT_FALSE(bounce->CalculatePostCollisionBounceVelocityVector(untouched, {}, car.follower, gravity));
    ExpectNear(untouched, {0, -1, 0});
}

TEST_F(CollisionReceiverTest, TheLandingPieceFollowsTheFirstTrampolinePieceAfterTheCarsAndOnlyFallingCarsBounce) {
    BounceCastReceiver* bounce = MakeReceiver<BounceCastReceiver>();
    bounce->SetTrackPieceComponents({pieces[0], pieces[1]});
    const BounceCastReceiver::PieceList path{pieces[0], pieces[1], pieces[2]};
    // The search takes the first trampoline piece after the car's index and returns the piece that
    // follows it. From -1 it finds index 0 and gives piece 1; from 0 it finds index 1 and gives
    // piece 2; from 1 or 7 none is left.
    EXPECT_EQ(bounce->GetLandingPiece(path, -1), pieces[1]) << "a car off the path: the first trampoline piece";
    EXPECT_EQ(bounce->GetLandingPiece(path, 0), pieces[2]);
    EXPECT_EQ(bounce->GetLandingPiece(path, 1), nullptr);
    EXPECT_EQ(bounce->GetLandingPiece(path, 7), nullptr);

    EXPECT_FALSE(bounce->CanCollide({0, -1, 0})) << "not always-colliding";
}

TEST_F(CollisionReceiverTest, CrusherAndStopBarrierExtendTheirOwnStateAndSpareEachOthers) {
    CrushingCollider* crusher = MakeReceiver<CrushingCollider>();
    StopCollider* barrier = MakeReceiver<StopCollider>();
    ReceiverTestCar& crushed = MakeCar(LaneA(pieces[0]));
    Hit(crusher, crushed);
    // The first hit requests the state and this one adds an extension, so the list of requested
    // states keeps a single entry.
    Hit(crusher, crushed);
    EXPECT_EQ(crushed.car->GetVehicleContext()->RequestedStates(),
              std::vector<eVehicleStateID>{eVehicleStateID::CRUSHED});
    EXPECT_EQ(crushed.car->GetVehicleContext()->StateExtensions(), 1) << "hit twice: extended, not restarted";
    Hit(barrier, crushed);
    EXPECT_EQ(crushed.car->GetVehicleContext()->RequestedStates().size(), 1u) << "a crushed car is not stopped";

    ReceiverTestCar& stopped = MakeCar(LaneA(pieces[1]));
    Hit(barrier, stopped);
    Hit(barrier, stopped);
    Hit(crusher, stopped);
    EXPECT_EQ(stopped.car->GetVehicleContext()->RequestedStates(),
              std::vector<eVehicleStateID>{eVehicleStateID::STOP_WITH_TIMER});
    EXPECT_EQ(stopped.car->GetVehicleContext()->StateExtensions(), 1) << "a stopped car is not crushed";

    ReceiverTestCar& offPath = MakeCar(nullptr);
    Hit(crusher, offPath);
    Hit(barrier, offPath);
    EXPECT_TRUE(offPath.car->GetVehicleContext()->RequestedStates().empty()) << "both need a car on a path";
    // Data without a grid object and null data are both accepted. No result is checked; the calls
    // only have to return.
    CollisionCasterData nobody(nullptr);
    crusher->ProcessCollsionCastReceived(&nobody);
    crusher->ProcessCollsionCastReceived(nullptr);
}

TEST_F(CollisionReceiverTest, RicochetReversesForwardCarsAndVignettesShowOnHumansOnly) {
    RicochetCollider* wall = MakeReceiver<RicochetCollider>();
    ReceiverTestCar& car = MakeCar(LaneA(pieces[0]));
    // A speed of 10 comes back as -14, 1.4 times as fast. A speed of 1 comes back as -2 rather
    // than -1.4, so the slow car is thrown back harder in proportion. A standing or already
    // reversing car is left as it is.
    const struct { float speed, after; } cases[] = {{1.0f, -2.0f}, {10.0f, -14.0f}, {0.0f, 0.0f}, {-3.0f, -3.0f}};
    for (const auto& c : cases) {
        car.car->SetCurrentVelocity(c.speed);
        Hit(wall, car);
        EXPECT_FLOAT_EQ(car.car->CurrentVelocity(), c.after) << c.speed;
    }

    VignettesCollider* vignette = MakeReceiver<VignettesCollider>();
    vignette->SetVignette(VignettesCollider::eTrackEffectVignette::LAVA);
    ReceiverTestCar& racer = MakeCar(LaneA(pieces[1]), false);
    Hit(vignette, car);
    Hit(vignette, racer);
    EXPECT_TRUE(car.car->IsCameraVignetteShown(VignettesCollider::eTrackEffectVignette::LAVA));
    EXPECT_FALSE(racer.car->IsCameraVignetteShown(VignettesCollider::eTrackEffectVignette::LAVA));
    vignette->StopVignette(car.car);
    vignette->StopVignette(nullptr);
    EXPECT_FALSE(car.car->IsCameraVignetteShown(VignettesCollider::eTrackEffectVignette::LAVA));
}

/// A scene context that says it is a race.
class ReceiverTestRaceContext : public GameSceneContext {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::RacingModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::RacingModeContext; }
    // The sound wall depends on this answer: with no such context in the services it toggles
    // nothing.
    bool IsRacingMode() const override { return true; }
};

TEST_F(CollisionReceiverTest, TheSoundWallTogglesItsObjectsOncePerRestInRacesOnly) {
    Tamsel::SFXCollider* wall = MakeReceiver<Tamsel::SFXCollider>();
    wall->SetActivateObjectOnCollision(true);
    wall->SetTriggerEventOnCollision(false);
    Engine::GameObject* lamp = Engine::GameObject::Create("Lamp");
    Engine::GameObject* sign = Engine::GameObject::Create("Sign");
    sign->SetActive(false);  // the first object's flag leads
    // The lamp is on and the sign off. The first hit in a race flips the lamp's flag to off and
    // gives that to both, so they run in step from then on.
    wall->Objects() = {lamp, sign};
    ReceiverTestCar& car = MakeCar(LaneA(pieces[0]));
    int collisions = 0;
    wall->OnCollision.Add([&] { ++collisions; });

    wall->Initialize();
    Hit(wall, car);
    EXPECT_TRUE(lamp->activeSelf()) << "outside a race: silent";
    EXPECT_EQ(collisions, 1) << "but the base still reports the hit";
    wall->CleanUp();

    auto wrapper = std::make_shared<GameSceneContextWrapperService>();
    wrapper->SetGameSceneContext(Engine::GameObject::Create("Race")->AddComponent<ReceiverTestRaceContext>());
    RacingServices::Set<GameSceneContextWrapperService>(wrapper);
    // The wall is initialised again after the race context is in the services, and its toggle
    // works from here on.
    wall->Initialize();
    const auto rest = [&] {
        for (int frame = 0; frame < 30; ++frame) {
            // The clock moves before the update so that the wall sees this frame's time. Thirty
            // frames of 0.2 seconds make 6 seconds, enough for the rest to run out.
            Engine::Time::BeginFrame(0.2f, 0.2f);
            wall->Update();
        }
    };
    for (const bool lampActive : {false, true, false}) {
        Hit(wall, car);
        EXPECT_EQ(lamp->activeSelf(), lampActive);
        EXPECT_EQ(sign->activeSelf(), lampActive) << "every object takes the first one's new flag";
        EXPECT_FALSE(wall->AssociatedCollider()->enabled()) << "resting: casts pass it by";
        rest();
        EXPECT_TRUE(wall->AssociatedCollider()->enabled());
    }
    Hit(wall, MakeCar(LaneA(pieces[1]), false));
    EXPECT_TRUE(wall->AssociatedCollider()->enabled()) << "a racer does not set it off";

    // This hit starts a rest and clean-up follows with no time in between. Without enabling it
    // there, the collider would stay off, as no further update would end the rest.
    Hit(wall, car);
    wall->CleanUp();
    EXPECT_TRUE(wall->AssociatedCollider()->enabled()) << "cleaned up while resting: enabled again";
    wall->Objects().clear();
    wall->Initialize();
    Hit(wall, car);  // the toggle with no objects does nothing
    EXPECT_FALSE(wall->AssociatedCollider()->enabled());
    // The clock is global, so the frames advanced above must not leak into later tests.
    Engine::Time::Reset();
}

}  // namespace
