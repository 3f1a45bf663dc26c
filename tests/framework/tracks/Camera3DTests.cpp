/*
 * Checks a camera rig in which states decide where the camera should be and what it should look
 * at, while the manager moves it there. The context switches between the states by their ids, and
 * the drag state turns touches into drags, flings and pinches that can switch states as well.
 * MakeRig has to run first in each test. Some tests then call UpdateCamera with a time step of
 * their own to check single movements; the others run whole frames so that states and manager work
 * together.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/core/patterns/gameevents/GameEvents.h"
#include "framework/tracks/camera3d/Camera3DManager.h"
#include "framework/tracks/camera3d/CameraStates.h"
#include "framework/tracks/utilities/GameEvent.h"
#include "tests/framework/tracks/TrackTestSupport.h"

namespace {

using Engine::Vector3;
using Tamsel::Gameplay::Tracks::Camera3D::Camera3DManager;
using Tamsel::Gameplay::Tracks::Camera3D::Context::CameraContext;
using Tamsel::Gameplay::Tracks::Camera3D::Context::DragState;
using Tamsel::Gameplay::Tracks::Camera3D::Context::FollowState;
using Tamsel::Gameplay::Tracks::Camera3D::Context::MoveToNoLerpState;
using Tamsel::Gameplay::Tracks::Camera3D::Context::PiggyBackState;
using Tamsel::Gameplay::Tracks::Camera3D::Context::ZoomOutState;
using Tamsel::Input::TouchEvent;
namespace GameEvents = Tamsel::Patterns::GameEvents;

/// Counts the zoom events it hears.
class ZoomListener : public GameEvents::IGameEventReceiver {
public:
    int zoomOut = 0, zoomIn = 0;
    // The event system asks for a handler by name, and an empty one means the name is not handled.
    // The handlers hold this object's address, so it must live while events can still be raised.
    GameEvents::GameEventHandler FindGameEventMethod(std::string_view name) override {
        if (name == "OnZoomOut") return [this](const std::any&, const GameEvents::GameEventArgs&) { ++zoomOut; };
        if (name == "OnZoomIn") return [this](const std::any&, const GameEvents::GameEventArgs&) { ++zoomIn; };
        return {};
    }
    std::string GameEventReceiverName() const override { return "ZoomListener"; }
};

class Camera3DTest : public TrackTesting::TrackTest {
protected:
    void TearDown() override {
        // Listeners are locals of a test body and no longer exist here. Their registrations go
        // first, before the base class takes the scene down.
        GameEvents::GameEvents::Clear();
        TrackTest::TearDown();
    }

    /// A camera rig: manager, camera, context with follow, zoom-out and drag states, boundaries 20 × 20 wide.
    void MakeRig() {
        Engine::GameObject* rig = Engine::GameObject::Create("Rig");
        // The parts refer to each other, so they are wired while the rig is inactive and switched
        // on together at the end.
        rig->SetActive(false);
        camera = rig->AddComponent<Engine::Camera>();
        manager = rig->AddComponent<Camera3DManager>();
        manager->SetCamera(camera);
        context = rig->AddComponent<CameraContext>();
        manager->SetCameraContext(context);
        Engine::GameObject* states = Engine::GameObject::Create("States", rig->transform());
        follow = states->AddComponent<FollowState>();
        follow->CameraStateId = "FollowState";
        // Pitched down by 30 degrees at distance 10, the camera stands 5 above its target and
        // about 8.66 behind it.
        follow->FollowRotation = {30, 0, 0};
        follow->FollowDistance = 10.0f;
        zoomOut = states->AddComponent<ZoomOutState>();
        zoomOut->CameraStateId = "ZoomOutState";
        zoomOut->ZoomOutPosition = Engine::GameObject::Create("ZoomOutPosition");
        zoomOut->ZoomOutPosition->transform()->setPosition({0, 40, -20});
        zoomOut->ZoomOutLookAtTarget = Engine::GameObject::Create("ZoomOutLook");
        drag = states->AddComponent<DragState>();
        drag->CameraStateId = "DragState";
        auto* bounds = Engine::GameObject::Create("Boundaries")->AddComponent<Engine::BoxCollider>();
        // Centred on the origin, so the camera may range from -10 to 10 on each axis; the clamp
        // cases rely on these limits.
        bounds->setSize({20, 20, 20});
        drag->CameraBoundaries = bounds;
        ride = states->AddComponent<PiggyBackState>();
        ride->CameraStateId = "PiggyBackState";
        lockedMove = states->AddComponent<MoveToNoLerpState>();
        lockedMove->CameraStateId = "MoveToNoLerpState";
        // SetCurrentState picks from this list by CameraStateId, so a state that is not listed
        // cannot be entered by name.
        context->States = {follow, zoomOut, drag, ride, lockedMove};
        car = Engine::GameObject::Create("Car");
        car->transform()->setPosition({0, 0, 5});
        follow->Target = car;
        rig->SetActive(true);
        Frame();  // the states start and find their context
    }

    static TouchEvent Touch(int finger, float x, float y) {
        TouchEvent e;
        e.FingerId = finger;
        e.Position = {x, y};
        return e;
    }
    // Measures in viewport units, as the drag state does for a pinch, so the results do not depend
    // on the screen's resolution.
    float ViewportDistance(Engine::Vector2 a, Engine::Vector2 b) const {
        return Vector3::Distance(camera->ScreenToViewportPoint({a.x, a.y, 0}),
                                 camera->ScreenToViewportPoint({b.x, b.y, 0}));
    }

    // These point into the scene built by MakeRig and are null until a test has called it.
    Engine::Camera* camera = nullptr;
    Camera3DManager* manager = nullptr;
    CameraContext* context = nullptr;
    FollowState* follow = nullptr;
    ZoomOutState* zoomOut = nullptr;
    DragState* drag = nullptr;
    PiggyBackState* ride = nullptr;
    MoveToNoLerpState* lockedMove = nullptr;
    Engine::GameObject* car = nullptr;
};

TEST_F(Camera3DTest, TargetWhereTheCameraStandsOnlyTurnsTheView) {
    MakeRig();
    manager->SetSnapToPosition(false);
    manager->CameraTransform()->setPosition({0, 5, -10});
    // The camera already stands on its target, so the move has a length of zero. A speed derived
    // from the share of the way covered would divide by it.
    manager->SetCameraPositionTarget({0, 5, -10});
    EXPECT_EQ(manager->InitialDistance(), 0.0f);
    manager->SetCameraLookAtTarget({0, 0, 100});
    manager->UpdateCamera(0.1f);
    EXPECT_EQ(manager->CameraTransform()->position(), (Vector3{0, 5, -10}));
    // The view walks toward the look-at target at the slowest speed of a move.
    EXPECT_NEAR(Vector3::Distance(manager->CurrentLookAtPosition(), {0, 0, 0}), manager->MinVelocity() * 0.1f, 1e-3f);
}

TEST_F(Camera3DTest, MovesFastestHalfWayAndArriveOnceWithoutDividingByZero) {
    MakeRig();
    manager->CameraTransform()->setPosition({0, 0, 0});
    manager->SetCameraPositionTarget({0, 0, 100});
    // A step of zero time works out the speed without moving the camera, so it can be read at an
    // exact place: at the start here, and after the camera is set to 50 of 100 below.
    manager->UpdateCamera(0.0f);
    EXPECT_NEAR(manager->CurrentVelocity(), manager->MinVelocity(), 1e-3f);
    manager->CameraTransform()->setPosition({0, 0, 50});
    manager->UpdateCamera(0.0f);
    EXPECT_NEAR(manager->CurrentVelocity(), manager->MaxVelocity(), 1e-3f);

    int arrivals = 0;
    manager->OnTargetReached.Add([&] { ++arrivals; });
    // The limit of 2000 steps, 40 s of movement, makes a camera that never arrives fail the test
    // instead of hanging it.
    for (int i = 0; i < 2000 && arrivals == 0; ++i) {
        manager->UpdateCamera(0.02f);
        const Vector3 p = manager->CameraTransform()->position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
    }
    EXPECT_EQ(arrivals, 1);
    // One more step on the target must not report the arrival a second time.
    manager->UpdateCamera(0.02f);
    EXPECT_EQ(arrivals, 1);  // emptied after it was raised
    EXPECT_NEAR(manager->CameraTransform()->position().z, 100.0f, 1e-3f);
}

TEST_F(Camera3DTest, FollowSnapsOnArrivalAndADragThenTakesOver) {
    MakeRig();
    context->SetCurrentState("FollowState");
    // Entering the follow state also raises the manager's top speed.
    EXPECT_FLOAT_EQ(manager->MaxVelocity(), 700.0f);
    // Behind the car along the pitched view, 10 units back.
    const Vector3 expected = Vector3{0, 0, 5} - Engine::Quaternion::Euler(30, 0, 0) * Vector3::forward * 10.0f;
    // With the car at (0, 0, 5) this is about (0, 5, -3.66). The target is set on entering the
    // state, before any frame has run.
    EXPECT_LT(Vector3::Distance(manager->CameraPositionTarget(), expected), 1e-4f);
    // A touch before the camera has snapped changes nothing.
    drag->OnTouchBegan(Touch(0, 100, 100));
    drag->OnTouchMoved(Touch(0, 200, 100));
    drag->OnTouchEnded(Touch(0, 200, 100));
    EXPECT_LT(Vector3::Distance(manager->CameraPositionTarget(), expected), 1e-4f);
    // Runs until the camera has reached the car, for 600 frames at most; the ASSERT after it tells
    // an arrival from a timeout.
    for (int i = 0; i < 600 && !manager->SnapToPosition(); ++i) Frame();
    ASSERT_TRUE(manager->SnapToPosition());
    car->transform()->setPosition({3, 0, 5});
    Frame();
    // Once snapped, the camera no longer travels: the car's step of 3 along x appears in full
    // after a single frame.
    EXPECT_LT(Vector3::Distance(manager->CameraTransform()->position(), expected + Vector3{3, 0, 0}), 1e-3f);
    drag->OnTouchBegan(Touch(0, 100, 100));
    // The same touch that was ignored before now counts, but the switch to dragging needs a frame.
    Frame();
    EXPECT_EQ(context->CurrentState(), drag);
}

TEST_F(Camera3DTest, PinchSwitchesBetweenZoomedOutAndFollowingPastTheThreshold) {
    MakeRig();
    ZoomListener listener;
    GameEvents::GameEvents::Register(Tamsel::Gameplay::Tracks::Utilities::GameEvent::OnZoomOut, &listener);
    GameEvents::GameEvents::Register(Tamsel::Gameplay::Tracks::Utilities::GameEvent::OnZoomIn, &listener);
    context->SetCurrentState("DragState");
    // The second finger sets the starting distance that later moves are compared with.
    drag->OnTouchBegan(Touch(0, 100, 100));
    drag->OnTouchBegan(Touch(1, 500, 100));
    const float start = drag->FingerInitialViewportDistance;
    EXPECT_NEAR(start, ViewportDistance({100, 100}, {500, 100}), 1e-6f);
    // Closer by at most 0.05 of the viewport: nothing happens.
    const float pixels = 0.05f / ViewportDistance({0, 0}, {1, 0});
    // The pixels value is the threshold turned into screen pixels: on a screen 1000 wide, one
    // pixel is 0.001 of the viewport and 0.05 / 0.001 gives 50. Nine tenths of that stays below
    // it.
    drag->OnTouchMoved(Touch(1, 500 - pixels * 0.9f, 100));
    EXPECT_EQ(context->CurrentState(), drag);
    // The starting distance must not follow small moves, or a slow pinch would never add up to the
    // threshold.
    EXPECT_EQ(drag->FingerInitialViewportDistance, start);
    EXPECT_EQ(listener.zoomOut, 0);
    // Further in: zoomed out at once.
    drag->OnTouchMoved(Touch(1, 500 - pixels * 2.0f, 100));
    // The event, the new state and the new camera target are all there straight after the touch,
    // with no frame in between.
    EXPECT_EQ(listener.zoomOut, 1);
    EXPECT_EQ(context->CurrentState(), zoomOut);
    EXPECT_EQ(manager->CameraPositionTarget(), (Vector3{0, 40, -20}));
    // The drag state still hears the fingers while zoomed out: apart again follows.
    drag->OnTouchMoved(Touch(1, 500 + pixels, 100));
    // Finger 1 went from two thresholds inside its first position to one outside it, so the spread
    // is past the threshold measured from either place.
    EXPECT_EQ(listener.zoomIn, 1);
    EXPECT_EQ(context->CurrentState(), follow);
}

TEST_F(Camera3DTest, NoPinchWithoutFingersZeroAndOne) {
    MakeRig();
    context->SetCurrentState("DragState");
    drag->OnTouchBegan(Touch(0, 100, 100));
    drag->OnTouchBegan(Touch(2, 500, 100));
    drag->OnTouchEnded(Touch(0, 100, 100));
    drag->OnTouchBegan(Touch(3, 300, 100));
    // Two fingers are down, 2 and 3, and they move 180 pixels further apart. That would be a wide
    // pinch for fingers 0 and 1, but with these ids the state must not change.
    drag->OnTouchMoved(Touch(3, 120, 100));
    EXPECT_EQ(context->CurrentState(), drag);
}

TEST_F(Camera3DTest, FlingStartsAtItsReleaseSpeedThenAtMostTwoHundredLosingTwoHundredPerSecond) {
    MakeRig();
    context->SetCurrentState("DragState");
    manager->SetCameraPositionTarget({0, 10, 0});
    // Sets up by hand what a released drag leaves behind: no finger dragging, a direction and a
    // speed.
    drag->IsDragging = false;
    drag->VelocityDirection = {1, 0, 0};
    drag->VelocityMagnitude = 300.0f;
    // Boundaries far enough for the whole fling.
    drag->CameraBoundaries->setSize({1000, 20, 1000});
    Frame(0.01f);
    // The first frame still moves at the release speed: 300 * 0.01 = 3. Only afterwards does the
    // speed lose 200 * 0.01 = 2 and meet its upper limit.
    EXPECT_NEAR(manager->CameraPositionTarget().x, 3.0f, 1e-4f);
    EXPECT_NEAR(drag->VelocityMagnitude, 200.0f, 1e-3f);  // 298 is cut to 200
    // Then 2 less per frame of 0.01 s: a hundred frames, one second, to a stop.
    for (int i = 0; i < 100; ++i) Frame(0.01f);
    EXPECT_NEAR(drag->VelocityMagnitude, 0.0f, 1e-3f);
    const float x = manager->CameraPositionTarget().x;
    // The hundred frames move by 2, 1.98 and so on down to 0.02, which adds up to 101 on top of
    // the first 3.
    EXPECT_NEAR(x, 3.0f + 101.0f, 0.01f);
    // With no speed left, a further frame must not move the target, not even backwards.
    Frame(0.01f);
    EXPECT_EQ(manager->CameraPositionTarget().x, x);
}

TEST_F(Camera3DTest, RidingSitsOnTheObjectAndALockedMoveLooksAtItsTarget) {
    MakeRig();
    Engine::GameObject* seat = Engine::GameObject::Create("Seat");
    seat->transform()->setPosition({4, 2, 0});
    Engine::GameObject* sight = Engine::GameObject::Create("Sight");
    sight->transform()->setPosition({4, 0, 10});
    // The first object gives the camera's position, the second what it looks at.
    ride->CameraTarget = {seat, sight};
    context->SetCurrentState("PiggyBackState");
    Frame();
    // Compared exactly: riding puts the camera on the seat in one frame instead of moving it
    // there.
    EXPECT_EQ(manager->CameraTransform()->position(), (Vector3{4, 2, 0}));
    seat->transform()->setPosition({5, 2, 1});
    Frame();
    EXPECT_EQ(manager->CameraTransform()->position(), (Vector3{5, 2, 1}));
    EXPECT_EQ(manager->CurrentLookAtPosition(), (Vector3{4, 0, 10}));
    context->SetCurrentState("MoveToNoLerpState");
    // Leaving the ride must let go of the seat, or the camera would stay tied to it in the next
    // state.
    EXPECT_EQ(manager->PiggyBackObject(), nullptr);
    Engine::GameObject* there = Engine::GameObject::Create("There");
    there->transform()->setPosition({0, 10, -30});
    lockedMove->CameraTarget = {there, sight};
    // The state is entered a second time because its targets were set only after the first.
    context->SetCurrentState("MoveToNoLerpState");
    Frame();
    // While the camera travels, the view is already on the target.
    EXPECT_EQ(manager->CurrentLookAtPosition(), (Vector3{4, 0, 10}));
    // A length above zero shows that a real move has begun, unlike the ride, which jumps.
    EXPECT_GT(manager->InitialDistance(), 0.0f);
}

TEST_F(Camera3DTest, BoundaryClampStopsOnlyTheAxisThatLeftTheBox) {
    MakeRig();
    const Vector3 cases[][3] = {
        // position, delta, clamped delta
        {{5, 0, 5}, {1, 0, 1}, {1, 0, 1}},
        {{11, 0, 5}, {1, 0, 1}, {0, 0, 1}},
        {{5, 0, -11}, {1, 2, -1}, {1, 2, 0}},
        {{-11, 0, 11}, {-1, 0, 1}, {0, 0, 0}},
    };
    // The axes are judged one by one against the limits of -10 and 10. In the second case x = 11
    // is outside and loses its step, while z = 5 keeps its own; in the third the step of 2 in
    // height passes although z is stopped.
    for (const auto& c : cases) EXPECT_EQ(drag->ClampDeltaInBoundaries(c[0], c[1]), c[2]);
}

TEST_F(Camera3DTest, GroundPointUnderTheScreenCentre) {
    MakeRig();
    // From a height of 30 and looking straight down, the ray through the screen's centre runs
    // along the y axis. It must meet the ground plane at (0, 10, 0), right below the camera.
    manager->CameraTransform()->SetPositionAndRotation({0, 30, 0}, Engine::Quaternion::Euler(90, 0, 0));
    const Vector3 centre{static_cast<float>(camera->pixelWidth()) / 2, static_cast<float>(camera->pixelHeight()) / 2,
                         0};
    const Vector3 ground = manager->GetWorldPositionFromScreen(centre, DragState::GroundHeight);
    EXPECT_NEAR(ground.y, 10.0f, 1e-4f);
    EXPECT_NEAR(ground.x, 0.0f, 1e-3f);
    EXPECT_NEAR(ground.z, 0.0f, 1e-3f);
}

}  // namespace
