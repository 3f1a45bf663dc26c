// The race intro's three shots: the circle over the map handing on to the
// front-of-car shot and then behind the start by their timers, which brains
// draw them for each player and after a skip, and the behind-the-start
// camera chasing the launch lever.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/tracks/curves/BezierPath.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RaceIntroSkippedGameEvent.h"
#include "game/rendering/IntroBehindStartCameraState.h"
#include "game/rendering/IntroFrontCarCameraState.h"
#include "game/rendering/IntroRacingCameraState.h"
#include "game/rendering/MapPayoffCamera.h"
#include "game/rendering/RacingCameraContext.h"
#include "game/rendering/RacingModeCameraController.h"
#include "tests/game/rendering/TestRaceCameraScene.h"
#include "tests/game/rendering/TestRacingCameraTarget.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using namespace Tamsel::Racing;

// Builds a camera context with a normal state and the three intro states, a main and a pan camera
// with a brain each, and a payoff camera on a short path. SetUp only wires these together; a test
// makes its own changes, calls Start and then picks a state by name. Time passes only through
// Step, which updates the context and then the engine, so shot timers and camera movement advance
// together. The scene is shared through a global pointer that TearDown clears.
class IntroRacingCameraStatesTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        car = std::make_unique<EngineTesting::TestRacingCameraTarget>();
        car->visual = GameObject::Create("Visual")->transform();
        // The lever starts at rest, so the camera behind the start begins at the zero-boost pose.
        car->countdownRatio = 0.0f;
        root = GameObject::Create("RaceCamera");
        GameObject* mainNode = GameObject::Create("Main", root->transform());
        main = mainNode->AddComponent<Engine::Camera>();
        mainBrain = mainNode->AddComponent<Engine::Rig::CameraBrain>();
        GameObject* panNode = GameObject::Create("Pan", root->transform());
        pan = panNode->AddComponent<Engine::Camera>();
        panBrain = panNode->AddComponent<Engine::Rig::CameraBrain>();
        contextNode = GameObject::Create("Context", root->transform());
        // Inactive while components and references are added, so that nothing wakes up half wired;
        // Start switches the node on.
        contextNode->SetActive(false);
        context = contextNode->AddComponent<RacingCameraContext>();
        // Step updates the context itself. With the engine doing it too, each frame would count
        // twice and the timer checks would fail.
        context->SetUseEngineUpdate(false);
        context->SetStartMachineOnInitialize(false);
        EngineTesting::AddTestCameraState<RacingCameraState>(context, "NORMAL_RACING");
        circle = EngineTesting::AddTestCameraState<IntroRacingCameraState>(context, "INTRO");
        front = EngineTesting::AddTestCameraState<IntroFrontCarCameraState>(context, "INTRO_FRONT_CAR");
        behind = EngineTesting::AddTestCameraState<IntroBehindStartCameraState>(context, "INTRO_BEHIND_START");
        // These two links make the chain that the timers follow: circle, front of car, behind the
        // start.
        circle->SetNextStateReference(front);
        front->SetNextStateReference(behind);
        circle->m_MainCamera = mainBrain;
        circle->m_PanCamera = panBrain;
        circle->m_LookAtTarget = GameObject::Create("LookAt", circle->transform())->transform();
        circle->m_FollowTarget = GameObject::Create("Follow", circle->transform())->transform();
        // The same two nodes as for the circle, passed here as cameras and not as brains. Both
        // states switch the nodes on and off, so the tests can read either component's object.
        front->m_MainCamera = main;
        front->m_PanCamera = pan;
        GameObject* payoffNode = GameObject::Create("Payoff", circle->transform());
        payoff = payoffNode->AddComponent<MapPayoffCamera>();
        payoff->m_Camera =
            GameObject::Create("PayoffCam", payoffNode->transform())->AddComponent<Engine::Rig::VirtualCamera>();
        payoff->m_FollowTarget = circle->m_FollowTarget;
        auto* path = payoffNode->AddComponent<Tamsel::Curves::BezierPath>();
        // Four evenly spaced points on a line, 30 units in all. At 10 units a second the flight
        // takes 3 seconds, and one second of it must give a distance of 10.
        path->SetPoints({{0, 5, 0}, {10, 5, 0}, {20, 5, 0}, {30, 5, 0}});
        path->PreCalculatePoints();
        path->SetLength(30.0f);
        payoff->m_FollowTargetBezier = path;
        payoff->m_CameraVelocity = 10.0f;
        circle->m_MapPayoffCamera = payoff;
        zero = GameObject::Create("ZeroBoost")->transform();
        zero->setPosition({0, 1, -3});
        // Differs from the zero-boost anchor only in height, 4 against 1, and in a pitch of 30
        // degrees, so the lever test can follow the chase by y alone.
        full = GameObject::Create("FullBoost")->transform();
        full->setPosition({0, 4, -3});
        full->setRotation(Engine::Quaternion::Euler(30, 0, 0));
        scene.anchors.ZeroBoostCamera = zero;
        scene.anchors.FullBoostCamera = full;
        scene.anchors.VehicleFront = GameObject::Create("Front")->transform();
        scene.anchors.VehicleFrontLookAt = GameObject::Create("FrontLookAt")->transform();
        // The circle's look-at target is expected exactly here once INTRO is entered.
        scene.center = Vector3(12, 0, 8);
        scene.tiles = {{2.0f, 4, 4}};
        // The global pointer refers to a member of this fixture, so it must be cleared before the
        // fixture goes away.
        SetRaceCameraScene(&scene);
    }
    // Kept apart from SetUp so that a test can first move the car or add a controller. The order
    // matters: the node is activated, then the context gets its parameters, and only then does it
    // become active.
    void Start() {
        contextNode->SetActive(true);
        ParameterDictionary parameters;
        parameters["ViewRig"] = mainBrain;
        // Stored as a pointer to the interface, not to the test class. The fixture keeps
        // ownership, so the car has to outlive the context's use of it.
        parameters["VehicleComponent"] = static_cast<IRacingCameraTarget*>(car.get());
        context->Initialize(parameters);
        context->SetContextActive(true);
    }
    void TearDown() override {
        // Comes first because the context was given the car and works with the scene; both are
        // still there while it cleans up.
        context->Cleanup();
        SetRaceCameraScene(nullptr);
        car.reset();
        EngineTest::TearDown();
    }
    void Step(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.25 seconds gives 15 frames and 1.9 gives
        // 114. Plain truncation could lose a frame when the product falls just below a whole
        // number.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            context->UpdateContext(1.0f / 60.0f);
            Frame();
        }
    }
    std::string Current() const { return context->CurrentState()->StateID(); }

    std::unique_ptr<EngineTesting::TestRacingCameraTarget> car;
    EngineTesting::TestRaceCameraScene scene;
    GameObject* root = nullptr;
    GameObject* contextNode = nullptr;
    Engine::Camera* main = nullptr;
    Engine::Camera* pan = nullptr;
    Engine::Rig::CameraBrain* mainBrain = nullptr;
    Engine::Rig::CameraBrain* panBrain = nullptr;
    RacingCameraContext* context = nullptr;
    IntroRacingCameraState* circle = nullptr;
    IntroFrontCarCameraState* front = nullptr;
    IntroBehindStartCameraState* behind = nullptr;
    MapPayoffCamera* payoff = nullptr;
    Engine::Transform* zero = nullptr;
    Engine::Transform* full = nullptr;
};

TEST_F(IntroRacingCameraStatesTest, TheShotsFollowOneAnotherByTheirTimers) {
    Start();
    context->SetState(std::string_view("INTRO"));
    EXPECT_FALSE(mainBrain->gameObject()->activeSelf()) << "player one sees the pan camera";
    EXPECT_TRUE(panBrain->gameObject()->activeSelf());
    // 15 is the priority of a camera in use and 10 the one it falls back to, so these numbers show
    // which virtual camera is meant to win.
    EXPECT_EQ(payoff->m_Camera.get()->Priority(), 15);
    EXPECT_EQ(circle->m_LookAtTarget.get()->position(), Vector3(12, 0, 8));
    EXPECT_EQ(circle->m_VirtualCamera.get()->Follow(), circle->m_FollowTarget.get());
    Step(1.0f);
    EXPECT_NEAR(payoff->CurrentDistance(), 10.0f, 0.01f) << "the circle flies";
    // Together with the first step this makes 2.9 seconds, still inside the circle's shot. The
    // next 0.2 seconds reach 3.1 and cross its end, so the two checks enclose the timer.
    Step(1.9f);
    EXPECT_EQ(Current(), "INTRO");
    Step(0.2f);
    EXPECT_EQ(Current(), "INTRO_FRONT_CAR");
    EXPECT_EQ(payoff->m_Camera.get()->Priority(), 10);
    EXPECT_EQ(front->m_VirtualCamera.get()->Follow(), scene.anchors.VehicleFront);
    EXPECT_EQ(front->m_VirtualCamera.get()->LookAt(), scene.anchors.VehicleFrontLookAt);
    EXPECT_FALSE(pan->gameObject()->activeSelf()) << "without the race HUD the main camera comes on at once";
    EXPECT_TRUE(main->gameObject()->activeSelf());
    // The same enclosing for the second shot: it must last 3.9 seconds beyond the previous checks
    // and give way within the following 0.2.
    Step(3.9f);
    EXPECT_EQ(Current(), "INTRO_FRONT_CAR");
    Step(0.2f);
    EXPECT_EQ(Current(), "INTRO_BEHIND_START");
}

TEST_F(IntroRacingCameraStatesTest, ASkipHandsTheScreenToTheMainCameraAndStopsTheCircle) {
    Start();
    context->SetState(std::string_view("INTRO"));
    RaceIntroSkippedGameEvent skipped;
    // The event goes through the shared dispatcher, not to the state directly, so the cameras
    // change only if the circle subscribed on entering INTRO.
    Utilities::GameEventDispatcher::DispatchEvent(skipped);
    EXPECT_TRUE(mainBrain->gameObject()->activeSelf());
    EXPECT_FALSE(panBrain->gameObject()->activeSelf());
    context->SetState(std::string_view("INTRO_BEHIND_START"));  // what the controller does on the skip
    EXPECT_EQ(payoff->m_Camera.get()->Priority(), 15) << "cancelled, not ended: the circle keeps its priority";
    const float flown = payoff->CurrentDistance();
    // Longer than the circle's whole shot. If its timer were still alive, the state would have
    // moved on to INTRO_FRONT_CAR by now.
    Step(4.0f);
    EXPECT_EQ(Current(), "INTRO_BEHIND_START");
    EXPECT_EQ(payoff->CurrentDistance(), flown) << "nothing advances the circle any more";
}

TEST_F(IntroRacingCameraStatesTest, PlayerTwosIntroKeepsItsMainCamera) {
    // The controller is what makes this player two. The other tests have none on the root and get
    // the pan camera, so it must be in place before INTRO is entered.
    auto* controller = root->AddComponent<RacingModeCameraController>();
    controller->m_PlayerID = GameEnums::ePlayerID::PLAYER_TWO;
    Start();
    context->SetState(std::string_view("INTRO"));
    EXPECT_TRUE(mainBrain->gameObject()->activeSelf());
    EXPECT_FALSE(panBrain->gameObject()->activeSelf());
}

TEST_F(IntroRacingCameraStatesTest, BehindTheStartTheCameraChasesTheLeverHalfASecondLate) {
    car->visual->setPosition({2, 0, 5});
    Start();
    context->SetState(std::string_view("INTRO_BEHIND_START"));
    Engine::Transform* camera = behind->m_VirtualCamera.get()->transform();
    // The car's position plus the zero-boost anchor's: (2, 0, 5) + (0, 1, -3) = (2, 1, 2).
    EXPECT_EQ(camera->position(), Vector3(2, 1, 2)) << "3 behind the car at the zero-boost height";
    // The state moves this camera's transform itself; a follow target would compete with it for
    // the position.
    EXPECT_EQ(behind->m_VirtualCamera.get()->Follow(), nullptr);
    car->countdownRatio = 1.0f;
    // Fifteen frames into the chase the height must lie strictly between the anchors' 1 and 4:
    // neither a jump to the target nor a standstill.
    Step(0.25f);
    EXPECT_GT(camera->position().y, 1.0f);
    EXPECT_LT(camera->position().y, 4.0f);
    // Each frame starts a new half-second tween from where the last one got to: a chase that closes in.
    Step(0.25f);
    EXPECT_GT(camera->position().y, 3.5f) << "most of the way half a second later";
    // Two seconds in all. The gap shrinks every frame without a set arrival, which is why height,
    // lens and rotation are compared with tolerances.
    Step(1.5f);
    EXPECT_NEAR(camera->position().y, 4.0f, 5e-3f);
    EXPECT_NEAR(behind->m_VirtualCamera.get()->m_Lens.FieldOfView, 90.0f, 0.05f);
    EXPECT_NEAR(Engine::Quaternion::Angle(camera->rotation(), full->rotation()), 0.0f, 0.1f);
}

}  // namespace
