// The endless runner's car on three lanes of real road pieces: swipe
// lengths and the lane table, a second swipe during a glide, the ramps'
// hand-over and the rejoin at the nearest point of the car's lane, the lose
// sequence, and the chase camera that follows the car.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/audio/GameAudioEvents.h"
#include "game/driving/VehicleCarTypes.h"
#include "game/endless/EndlessRunner3LaneController.h"
#include "game/endless/EndlessRunnerCamera.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/endless/EndlessTypes.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/input/SwipeDetector.h"
#include "game/framework/services/RacingServices.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/VehicleStuntController.h"
#include "game/vehicles/VehicleVisualElementsAccessor.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using Sound = Audio::RacingAudioEvents::eEventType;
using Lane = eLaneType;

// Puts a car on three straight pieces in a row and steers it through the lane controller. The
// follower carries the car along a lane path, the visual below it slides sideways during a lane
// change, and the stunt controller turns the body. Tests compare the follower's path with the
// paths of the pieces themselves.
class EndlessLaneTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        RegisterVehicleCarTypes();
        RegisterEndlessTypes();
        MakeGrid(3, 8);
        // The pieces are kept in driving order, row 1 first, and reach the spawner in that order.
        // Index 0 is therefore the oldest piece, the one the car starts on.
        for (int row = 1; row <= 3; ++row) road.push_back(Place("1x1_Straight", 1, row));
        vehicles = std::make_shared<VehicleManager>();
        RacingServices::Set<VehicleManager>(vehicles);
        vehicles->Initialize();

        auto* root = Engine::GameObject::Create("Runner");
        // The object is inactive while it gets its item ID, so the ID is in place by the time the
        // object becomes active.
        root->SetActive(false);
        auto* gridObject = root->AddComponent<GridObject>();
        gridObject->SetItemIDValue("Runner");
        root->SetActive(true);
        car = root->AddComponent<VehicleComponent>();
        car->SetPlayer(GameEnums::ePlayerID::PLAYER_ONE, true);
        follower = root->AddComponent<TRVehicleBase>();
        // The link is made in both directions: the follower has to know its car, and the car its
        // follower.
        follower->SetVehicleComponent(car);
        car->SetVehicleBase(follower);
        visual = Engine::GameObject::Create("Visual", root->transform())->transform();
        car->SetVisual(visual->gameObject());
        // The body's three nested stunt anchors, turned by the stunt controller.
        auto* x = Engine::GameObject::Create("AnimX", visual);
        auto* y = Engine::GameObject::Create("AnimY", x->transform());
        auto* z = Engine::GameObject::Create("AnimZ", y->transform());
        auto* accessor = visual->gameObject()->AddComponent<VehicleVisualElementsAccessor>();
        accessor->m_AnimationXTransform = x->transform();
        accessor->m_AnimationYTransform = y->transform();
        accessor->m_AnimationZTransform = z->transform();
        stunts = visual->gameObject()->AddComponent<VehicleStuntController>();
        stunts->SetVehicleVisualElementsAccessor(accessor);
        auto* animation = visual->gameObject()->AddComponent<VehicleAnimationController>();
        animation->m_StuntController = stunts;
        car->SetVehicleAnimationController(animation);
        vehicles->RegisterVehicle(gridObject, car, true);
        runner = gridObject;

        wrapper = InstallSceneWrapper();
        context = MakeSceneContext<EndlessRunnerContext>(*wrapper, "Endless");
        auto* spawner = Engine::GameObject::Create("Spawner")->AddComponent<EndlessRunnerTrackSpawner>();
        // The spawner is given finished pieces in place of generating its own, so each test knows
        // which road the car is on.
        for (TrackPieceComponent* piece : road) spawner->m_GeneratedPieces.emplace_back(piece->OwnerGridObject());
        swipes = Engine::GameObject::Create("Swipes")->AddComponent<VehicleSelection::SwipeDetector>();
        lanes = Engine::GameObject::Create("Lanes")->AddComponent<EndlessRunner3LaneController>();
        lanes->m_EndlessContext = context;
        lanes->m_TrackSpawner = spawner;
        lanes->m_SwipeDetector = swipes;
        // The context, spawner and swipe detector must be assigned by now, since initialising
        // already puts the car on the centre lane. Lane changing is then switched on explicitly,
        // because swipes are ignored while it is off.
        lanes->Initialize();
        lanes->SetLaneChangingEnabled(true);
        Utilities::GameEventDispatcher::AddEventHandler<Audio::RacingAudioEvents>(
            {this, [this](Audio::RacingAudioEvents& e) { sounds.push_back(e.EventType()); }});
    }
    void TearDown() override {
        Utilities::GameEventDispatcher::RemoveEventHandler<Audio::RacingAudioEvents>(
            {this, [](Audio::RacingAudioEvents&) {}});
        // The controller lets go first, while the car, the vehicle manager and the scene wrapper
        // it works with still exist.
        lanes->CleanUp();
        runner->CleanUp();
        vehicles->CleanUp();
        RacingServices::Remove<VehicleManager>();
        RacingServices::Remove<GameSceneContextWrapperService>();
        RoadPieceTest::TearDown();
    }
    /// A swipe of `dx` pixels across.
    void Swipe(float dx) {
        // The touch stays at one height, so the sign of `dx` alone picks the side. It goes
        // straight to the controller and bypasses the detector, which means a swipe arrives even
        // when the detector's object is inactive.
        Tamsel::Input::TouchEvent touch;
        touch.Position = {300.0f, 400.0f};
        lanes->OnSwipeBegan(touch);
        touch.Position = {300.0f + dx, 400.0f};
        lanes->OnSwipeEnded(touch, {});
    }
    TrackPath* LaneOf(int piece, Lane lane) const { return road[piece]->GetTrackPathByLaneType(lane); }

    std::vector<TrackPieceComponent*> road;
    std::shared_ptr<VehicleManager> vehicles;
    std::shared_ptr<GameSceneContextWrapperService> wrapper;
    EndlessRunnerContext* context = nullptr;
    GridObject* runner = nullptr;
    VehicleComponent* car = nullptr;
    TRVehicleBase* follower = nullptr;
    Engine::Transform* visual = nullptr;
    VehicleSelection::SwipeDetector* swipes = nullptr;
    VehicleStuntController* stunts = nullptr;
    EndlessRunner3LaneController* lanes = nullptr;
    std::vector<Sound> sounds;
};

TEST_F(EndlessLaneTest, TheCarStartsOnTheCentreOfTheOldestPieceDrivingItself) {
    // Without this check a missing lane and a follower without a path would both be null, and the
    // comparison below would pass.
    ASSERT_NE(LaneOf(0, Lane::CENTER), nullptr);
    EXPECT_EQ(follower->CurrentTrackPath(), LaneOf(0, Lane::CENTER));
    EXPECT_TRUE(follower->ShouldAutoDrive());
    EXPECT_EQ(lanes->ActiveVehicle(), car);
    EXPECT_EQ(RacingServices::Get<IEndlessRunner3LaneController>(), lanes) << "the ramps find it";
}

TEST_F(EndlessLaneTest, SwipesLongerThanTenPixelsChangeLaneByTheLaneTable) {
    // Without the glide a lane change is complete within the swipe, so the result can be read with
    // no frames in between.
    lanes->m_DoSmoothLaneChanges = false;
    struct Case {
        Lane from;
        float dx;
        Lane to;
    };
    // The limit itself does not count: 10.0 pixels stay in lane, 10.1 change it. From an outer
    // lane, an outward swipe leaves the car where it is and an inward one goes to the centre, one
    // lane at a time.
    const Case cases[] = {
        {Lane::CENTER, 10.0f, Lane::CENTER},  {Lane::CENTER, 10.1f, Lane::RIGHT}, {Lane::CENTER, -10.1f, Lane::LEFT},
        {Lane::CENTER, -10.0f, Lane::CENTER}, {Lane::RIGHT, 40.0f, Lane::RIGHT},  {Lane::RIGHT, -40.0f, Lane::CENTER},
        {Lane::LEFT, -40.0f, Lane::LEFT},     {Lane::LEFT, 40.0f, Lane::CENTER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Engine::EnumToString(c.from) << " " << c.dx);
        // Sets the starting lane afresh, so no case depends on where the one before it ended.
        lanes->SnapToLane(c.from);
        Swipe(c.dx);
        EXPECT_EQ(lanes->CurrentLane(), c.to);
        EXPECT_EQ(follower->CurrentTrackPath(), LaneOf(0, c.to));
    }
    // The last case ended on the centre lane, so a swipe of 40 would move the car right if it were
    // acted on. It reaches the controller directly, which shows that the controller refuses it as
    // well as the detector being off.
    lanes->SetLaneChangingEnabled(false);
    EXPECT_FALSE(swipes->gameObject()->activeSelf());
    Swipe(40.0f);
    EXPECT_EQ(lanes->CurrentLane(), Lane::CENTER) << "nothing while lane changing is off";
}

// The current lane changes when a glide ends, not when it begins. A second swipe during the glide
// is therefore judged from the lane the car is leaving.
TEST_F(EndlessLaneTest, AGlideSlidesTheVisualAndASecondSwipeDecidesFromTheCurrentLane) {
    Swipe(30.0f);
    EXPECT_TRUE(lanes->IsSwitchingLane());
    EXPECT_EQ(lanes->UpcomingLane(), Lane::RIGHT);
    EXPECT_EQ(lanes->CurrentLane(), Lane::CENTER);
    Frames(3);
    EXPECT_GT(visual->localPosition().x, 0.0f) << "the visual slides toward the right lane";

    // The glide to the right is a third done, 0.05 of 0.15 seconds. Counted from the centre, a
    // swipe to the left leads to LEFT; counted from the upcoming right lane it would lead to
    // CENTER.
    Swipe(-30.0f);
    EXPECT_EQ(lanes->UpcomingLane(), Lane::LEFT) << "left of the centre the car is still on";
    Frames(12);  // past the 0.15 s glide
    EXPECT_FALSE(lanes->IsSwitchingLane());
    EXPECT_EQ(lanes->CurrentLane(), Lane::LEFT);
    // The sideways offset belongs to the glide alone. At the end the follower itself sits on the
    // new lane, and an offset left over would draw the car beside it.
    EXPECT_EQ(visual->localPosition(), Engine::Vector3::zero);
    EXPECT_EQ(follower->CurrentTrackPath(), LaneOf(0, Lane::LEFT));
    const Engine::Vector3 onLane =
        LaneOf(0, Lane::LEFT)
            ->GetPointOnPath(LaneOf(0, Lane::LEFT)->GetNearestPoint(follower->transform()->position(), 0.01f));
    EXPECT_LT((follower->transform()->position() - onLane).magnitude(), 0.05f);
    // One sound for each accepted swipe, including the first, whose glide was cut short.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound::SWITCH_LANES), 2);
}

// The yaw follows the direction of the swipe and not the lane: the first case goes from the centre
// to the right, the second from the right back to the centre. A swipe to the right gives 15, then
// -5, then 0 degrees.
TEST_F(EndlessLaneTest, ALaneChangeTurnsTheBodyTowardTheNewLaneThenSwingsBackAndSettles) {
    struct Case {
        float dx;
        float yaw;
    };
    for (const Case& c : {Case{30.0f, 15.0f}, Case{-30.0f, -15.0f}}) {
        SCOPED_TRACE(c.dx);
        Swipe(c.dx);
        std::vector<float> targets{stunts->TargetLocalEulerAngles().y};
        // Forty steps of 0.05 seconds drive the stunt by hand for 2 seconds, and a target is noted
        // only when it differs from the last. The length of each phase is thus left open; their
        // number and order are not.
        for (int step = 0; step < 40; ++step) {
            stunts->UpdateStunt(0.05f);
            if (stunts->TargetLocalEulerAngles().y != targets.back())
                targets.push_back(stunts->TargetLocalEulerAngles().y);
        }
        // The glide runs on frames, not on the stunt steps above. Twelve frames, 0.2 seconds,
        // finish it before the next case swipes.
        Frames(12);
        ASSERT_EQ(targets.size(), 3u);
        EXPECT_NEAR(targets[0], c.yaw, 1e-3f);
        EXPECT_NEAR(targets[1], -c.yaw / 3.0f, 1e-3f) << "the swing back past the middle";
        EXPECT_NEAR(targets[2], 0.0f, 1e-3f);
        EXPECT_FALSE(stunts->InStunt());
    }
}

TEST_F(EndlessLaneTest, ARampTakesTheCarWithoutSwipesAndGivesItBackAtTheNearestPointOfItsLane) {
    lanes->AttachToTrack(LaneOf(1, Lane::CENTER), 0.2f);
    // The right lane of the same piece plays the ramp. It runs beside the centre lane, so the
    // place where the car leaves it has a clear counterpart there.
    TrackPath* ramp = LaneOf(1, Lane::RIGHT);
    lanes->AttachToDynamicTrack(car, ramp, 0.2f);
    EXPECT_TRUE(lanes->IsOnDynamicTrack());
    EXPECT_EQ(follower->CurrentTrackPath(), ramp);
    Swipe(-40.0f);
    EXPECT_FALSE(lanes->IsSwitchingLane()) << "no swipe is acted on during a ramp";

    // Moves the car along the ramp from 0.2 to 0.7. Rejoining must find about 0.7 on the centre
    // lane; returning to the place where the ramp took over would give 0.2.
    follower->InitPosition(ramp, ramp->GetPointOnPath(0.7f));
    visual->setPosition(follower->transform()->position());
    lanes->ReattachToMainPath();
    EXPECT_FALSE(lanes->IsOnDynamicTrack());
    EXPECT_TRUE(lanes->LaneChangingEnabled());
    TrackPath* centre = LaneOf(1, Lane::CENTER);
    EXPECT_EQ(follower->CurrentTrackPath(), centre) << "back on its own lane";
    EXPECT_NEAR(centre->GetNearestPoint(follower->transform()->position(), 0.01f), 0.7f, 0.03f);

    // A ramp that ends past its piece gives the car to the next piece's lane.
    lanes->AttachToDynamicTrack(car, ramp, 0.5f);
    // Only the visual is moved on, while the follower's path is still the ramp on piece 1. Ending
    // up on piece 2 shows that the rejoin goes by where the visual is and looks beyond the current
    // piece.
    visual->setPosition(LaneOf(2, Lane::CENTER)->GetPointOnPath(0.3f));
    lanes->ReattachToMainPath();
    EXPECT_EQ(follower->CurrentTrackPath(), LaneOf(2, Lane::CENTER));
}

TEST_F(EndlessLaneTest, TheLoseSequenceSpinsAndBacksTheCarOffAndCallsBackOnce) {
    int called = 0;
    const Engine::Vector3 start = car->transform()->localPosition();
    // Position and heading are taken before the sequence starts, because the spin turns the car
    // and the distance backed off is measured along its original heading.
    const Engine::Vector3 forward = car->transform()->forward();
    lanes->StartLoseSequence([&called] { ++called; });
    Frames(20);  // 0.33 s
    EXPECT_EQ(called, 0);
    // 26 frames are about 0.43 seconds, just past the 0.4 at which the callback is due.
    Frames(6);
    EXPECT_EQ(called, 1) << "at 0.4 s";
    // Lets the movement run out before the position is compared, and shows that the callback does
    // not come again. The car must end 2 units behind its start.
    Frames(80);
    EXPECT_EQ(called, 1);
    EXPECT_LT((car->transform()->localPosition() - (start - forward * 2.0f)).magnitude(), 0.05f);
}

TEST_F(EndlessLaneTest, TheChaseCameraSitsOnTheCarWithItsYawAndRollAndItsOwnPitch) {
    auto* rig = Engine::GameObject::Create("Chase")->AddComponent<EndlessRunnerCamera>();
    // The pitch is set before the follow starts and has to survive it: the car's own pitch of 30
    // is left out, while its yaw of 45 and roll of 10 are taken over.
    rig->transform()->setEulerAngles({12.0f, 0.0f, 0.0f});
    rig->StartFollow(car->transform());
    // The car is moved after StartFollow(), so the camera has to pick up the new place on the next
    // frame and not just copy it once at the start.
    car->transform()->setPosition({3, 1, 7});
    car->transform()->setEulerAngles({30.0f, 45.0f, 10.0f});
    Frame();
    EXPECT_EQ(rig->transform()->position(), (Engine::Vector3{3, 1, 7}));
    const Engine::Vector3 angles = rig->transform()->eulerAngles();
    EXPECT_NEAR(angles.x, 12.0f, 1e-2f);
    EXPECT_NEAR(angles.y, 45.0f, 1e-2f);
    EXPECT_NEAR(angles.z, 10.0f, 1e-2f);
    rig->CleanUp();
    car->transform()->setPosition({0, 0, 0});
    Frame();
    EXPECT_EQ(rig->transform()->position(), (Engine::Vector3{3, 1, 7})) << "no longer following";
}

}  // namespace
