// The cinematic camera: which piece cameras it adopts (two-way ray checks over
// five points of each camera's stretch, ignored tags), the car camera's first
// 1.5 s, the game speed following the live child and the factor put back when
// the camera stops, and the children handed back to their pieces.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/ClearShot.h"
#include "engine/rig/CollisionExtension.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/tracks/curves/BezierPath.h"
#include "game/framework/events/BuilderModeEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/BaseCameraController.h"
#include "game/rendering/CinematicCamera.h"
#include "game/rendering/ClearShotChildCamera.h"
#include "tests/game/rendering/TestRaceCameraScene.h"
#include "tests/game/rendering/TestRacingCameraTarget.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/RecordingModeStage.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using namespace Tamsel::Racing;

// Sets up a main camera with its brain, the cinematic rig with a car camera, and one piece with a
// straight stretch to film. Tests add piece cameras and walls before Start, because adoption and
// its ray checks happen there.
class CinematicCameraTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        log = std::make_shared<Engine::CaptureLogHandler>();
        Engine::Debug::logger().setLogHandler(log);
        GameObject* main = GameObject::Create("Main");
        main->AddComponent<Engine::Camera>();
        main->AddComponent<Engine::Rig::CameraBrain>();
        GameObject* rig = GameObject::Create("Cinematic");
        cinematic = rig->AddComponent<CinematicCamera>();
        GameObject* clearShotNode = GameObject::Create("ClearShot", rig->transform());
        cinematic->m_ClearShot = clearShotNode->AddComponent<Engine::Rig::ClearShot>();
        // Differs from the 15 the rig takes while active, so a test can see that the old priority
        // comes back.
        cinematic->m_ClearShot.get()->SetPriority(5);
        GameObject* carCam = GameObject::Create("CarCam", clearShotNode->transform());
        cinematic->m_CarCam = carCam->AddComponent<Engine::Rig::VirtualCamera>();
        // Lower than the 12 of the piece cameras, so the rig prefers an enabled child and falls
        // back to the car camera when there is none.
        cinematic->m_CarCam.get()->SetPriority(1);
        piece = GameObject::Create("Piece")->transform();
        // The stretch to film: a straight line along x, from (0, 0, 0) to (20, 0, 0).
        path = GameObject::Create("Stretch", piece)->AddComponent<Tamsel::Curves::BezierPath>();
        // The control points lie at even thirds, so equal steps along the curve are equal
        // distances and its middle is exactly at x = 10.
        path->SetPoints({{0, 0, 0}, {20.0f / 3, 0, 0}, {40.0f / 3, 0, 0}, {20, 0, 0}});
        path->PreCalculatePoints();
        path->SetLength(20.0f);
        stage = std::make_shared<ModeStageTesting::RecordingModeStage>("Stage");
        RacingServices::Set<IModeStage>(stage);
        SetRaceCameraScene(&scene);
    }
    void TearDown() override {
        // The scene is a member of the fixture, registered by address, so the global pointer is
        // cleared before the member goes.
        SetRaceCameraScene(nullptr);
        RacingServices::Clear();
        Engine::Debug::logger().setLogHandler(nullptr);
        car.reset();
        EngineTest::TearDown();
    }
    /// A piece camera above the stretch's middle, looking down at it.
    ClearShotChildCamera* Child(const char* name, bool withPath = true, int priority = 12) {
        // Created under the piece, which is the parent the camera must return to after the
        // clean-up.
        GameObject* node = GameObject::Create(name, piece);
        node->transform()->setPosition({10, 10, 0});
        auto* camera = node->AddComponent<Engine::Rig::VirtualCamera>();
        camera->SetPriority(priority);
        // Starts switched off, so a test that finds it enabled knows that the cinematic camera did
        // it.
        camera->setEnabled(false);
        auto* collider = node->AddComponent<Engine::Rig::CollisionExtension>();
        collider->m_IgnoreTag = "Player Props";
        auto* child = node->AddComponent<ClearShotChildCamera>();
        child->m_Camera = camera;
        child->m_Collider = collider;
        // Without a path there are no points to cast rays at. Such a camera is adopted unchecked.
        if (withPath) child->m_Path = path;
        scene.cameras.push_back(child);
        return child;
    }
    /// A wall of the default layer between the camera and the points of the stretch between x0 and x1.
    GameObject* Wall(float x0, float x1, const char* tag = "Untagged") {
        GameObject* wall = GameObject::Create("Wall");
        wall->setTag(tag);
        // The wall hangs half way between the cameras at height 10 and the stretch at 0. A ray
        // from x = 10 to a point x crosses it at (10 + x) / 2, so the ray to x = 0 crosses at 5
        // and the one to x = 20 at 15.
        wall->transform()->setPosition({(x0 + x1) / 2, 5, 0});
        wall->AddComponent<Engine::BoxCollider>()->setSize({x1 - x0, 0.5f, 4});
        return wall;
    }
    void Start() {
        // The cinematic camera gets the target by reference, so it is kept in a member that lives
        // until TearDown.
        car = std::make_unique<EngineTesting::TestRacingCameraTarget>();
        cinematic->Initialize(*car);
        cinematic->ActivateCamera();
    }
    void Step(float seconds) {
        // Rounds to whole frames of a sixtieth: 1.4 s gives 84, and 1 / 60 s gives 1 instead of
        // being cut to 0. The camera is updated before the engine's frame, so it sees the rig as
        // the frame before left it.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            cinematic->UpdateCinematicCamera(1.0f / 60.0f);
            Frame();
        }
    }

    std::shared_ptr<Engine::CaptureLogHandler> log;
    EngineTesting::TestRaceCameraScene scene;
    std::shared_ptr<ModeStageTesting::RecordingModeStage> stage;
    std::unique_ptr<EngineTesting::TestRacingCameraTarget> car;
    CinematicCamera* cinematic = nullptr;
    Engine::Transform* piece = nullptr;
    Tamsel::Curves::BezierPath* path = nullptr;
};

TEST_F(CinematicCameraTest, AdoptsThePieceCamerasThatSeeTheirStretch) {
    Wall(-1, 6);  // hides the stretch's start (and the point at a quarter) from the cameras above
    ClearShotChildCamera* partlyHidden = Child("PartlyHidden");
    ClearShotChildCamera* noPath = Child("NoPath", false);
    Start();
    // One visible point is enough. The wall reaches x = 6 and stops the ray to the start, which
    // crosses at 5, but the ray to the middle drops straight down at x = 10 and clears it.
    ASSERT_EQ(cinematic->ChildCameras().size(), 2u);
    EXPECT_EQ(cinematic->ChildCameras()[0].get(), partlyHidden) << "its middle is in view";
    EXPECT_EQ(cinematic->ChildCameras()[1].get(), noPath);
    EXPECT_EQ(partlyHidden->transform()->parent(), cinematic->m_ClearShot.get()->transform());
    EXPECT_FALSE(log->Contains("completely obstructed"));
}

TEST_F(CinematicCameraTest, ACameraWithEveryPointHiddenIsSwitchedOffAndLogged) {
    struct Case {
        const char* what;
        const char* wallTag;
        bool adopted;
    };
    // The second wall blocks the same rays but carries a tag the check ignores. That tag, "Props",
    // is not the same text as the "Player Props" set on the camera's own collider, and still must
    // not count as an obstacle.
    const Case cases[] = {{"an obstacle", "Untagged", false}, {"an ignored tag", "Props", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list holds plain pointers, and the child of the pass before has been destroyed by
        // now.
        scene.cameras.clear();
        log->Clear();
        GameObject* wall = Wall(-1, 21, c.wallTag);
        ClearShotChildCamera* child = Child("Hidden");
        Start();
        EXPECT_EQ(cinematic->ChildCameras().size(), c.adopted ? 1u : 0u);
        if (!c.adopted) {
            EXPECT_FALSE(child->Camera()->enabled());
        }
        EXPECT_EQ(log->Contains("Disabling virtual cam Hidden because it is completely obstructed"), !c.adopted);
        // Lets go of the child before it is destroyed. Both objects are destroyed at once and not
        // at the end of a frame, or the first wall would still block the rays of the next pass.
        cinematic->CleanUp();
        Engine::Object::DestroyImmediate(child->gameObject());
        Engine::Object::DestroyImmediate(wall);
    }
}

TEST_F(CinematicCameraTest, TheCarCameraFillsTheFirstSecondsThenTheChildrenCome) {
    ClearShotChildCamera* child = Child("Child");
    Start();
    EXPECT_EQ(cinematic->m_ClearShot.get()->Priority(), 15);
    EXPECT_FALSE(child->gameObject()->activeSelf());
    EXPECT_TRUE(cinematic->m_CarCam.get()->gameObject()->activeSelf());
    // The switch comes at 1.5 s, so 1.4 s is just before it and the 0.2 s below leads just past
    // it.
    Step(1.4f);
    EXPECT_FALSE(child->gameObject()->activeSelf());
    Step(0.2f);
    EXPECT_TRUE(child->gameObject()->activeSelf());
    EXPECT_TRUE(child->Camera()->enabled());
}

TEST_F(CinematicCameraTest, TheGameSpeedFollowsTheLiveChildAndComesBackWhenTheCameraStops) {
    ClearShotChildCamera* child = Child("Slow");
    child->m_TargetSpeed = 0.5f;
    child->m_LerpDuration = 1.0f;
    // Set before Start, because the factor found at activation is the one put back at the end.
    stage->deltaTimeMultiplier = 1.0f;
    Start();
    Step(1.6f);
    ASSERT_EQ(cinematic->m_ClearShot.get()->LiveChild(), child->Camera());
    EXPECT_FLOAT_EQ(cinematic->TargetGameSpeed(), 0.5f);
    // The child went live at about 1.5 s, so it is now some 0.6 s into its lerp of 1 s from 1 to
    // 0.5. The wide bounds check that the speed is on its way without fixing the frame. The next
    // 0.6 s go past the end.
    Step(0.5f);
    EXPECT_GT(stage->deltaTimeMultiplier, 0.55f) << "half way through its lerp";
    EXPECT_LT(stage->deltaTimeMultiplier, 0.95f);
    Step(0.6f);
    EXPECT_FLOAT_EQ(stage->deltaTimeMultiplier, 0.5f);

    child->Camera()->setEnabled(false);  // the rig cuts to the car camera, which has no lerp time
    // Two frames are needed: the rig makes its cut during the first, after the cinematic camera
    // has been updated, and the second update follows it.
    Step(1.0f / 60.0f);
    Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(stage->deltaTimeMultiplier, 1.0f);

    child->m_TargetSpeed = 0.0f;
    // With no lerp time the target must apply at once, with no division by the duration.
    child->m_LerpDuration = 0.0f;
    child->Camera()->setEnabled(true);
    Step(2.0f / 60.0f);
    ASSERT_EQ(cinematic->m_ClearShot.get()->LiveChild(), child->Camera());
    EXPECT_FLOAT_EQ(stage->deltaTimeMultiplier, 0.0f) << "the game stands still while that child is live";
    // Stopped while the factor is 0, the case where a missing restore would leave the game frozen.
    cinematic->DeactivateCamera();
    cinematic->CleanUp();
    EXPECT_FLOAT_EQ(stage->deltaTimeMultiplier, 1.0f) << "the factor found at activation is put back";
    EXPECT_EQ(cinematic->m_ClearShot.get()->Priority(), 5);
    EXPECT_EQ(child->transform()->parent(), piece) << "handed back to its piece";
    EXPECT_TRUE(cinematic->ChildCameras().empty());
}

TEST_F(CinematicCameraTest, TheControllerStartsAndStopsItWithTheStatusEvent) {
    Child("Child");
    car = std::make_unique<EngineTesting::TestRacingCameraTarget>();
    auto* controller = GameObject::Create("Controller")->AddComponent<BaseCameraController>();
    std::vector<bool> heard;
    // Kept in a variable because the same delegate is needed again to take the handler off. It
    // refers to locals, so that has to happen before the test ends.
    Tamsel::Delegate<void(CinematicCameraStatusChangedGameEvent&)> listener(
        &heard, [&](CinematicCameraStatusChangedGameEvent& e) { heard.push_back(e.IsCinematicCameraEnabled()); });
    Tamsel::Racing::Utilities::GameEventDispatcher::AddEventHandler<CinematicCameraStatusChangedGameEvent>(listener);
    controller->ActivateCinematicCamera(nullptr);
    EXPECT_TRUE(heard.empty()) << "no cinematic camera: nothing happens";
    controller->SetCinematicCamera(cinematic);
    controller->ActivateCinematicCamera(nullptr);
    // One long step takes the camera past its opening 1.5 s, so it is stopped while the children
    // are in play. The step sends no status event of its own.
    controller->UpdateCamera(1.6f);
    controller->DeactivateCinematicCamera();
    Tamsel::Racing::Utilities::GameEventDispatcher::RemoveEventHandler<CinematicCameraStatusChangedGameEvent>(listener);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(cinematic->m_ClearShot.get()->Priority(), 5);
}

}  // namespace
