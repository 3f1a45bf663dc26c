// The showroom camera's orbit on a rig built in code: the tilt window and the
// values that follow the tilt, the click threshold, a flick's clamps and
// decay frame by frame, the return to the origin and the endless turn, and
// drags outside IDLE. Touches go straight to the controller's callbacks in
// screen units (no GUI camera, so a pixel is a world unit).
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/showroom/CarShowroomCarRotationController.h"
#include "game/showroom/CarShowroomIdleState.h"
#include "game/showroom/CarShowroomStatsState.h"
#include "game/showroom/CarShowroomTypes.h"
#include "game/telemetry/GarageTelemetryTracker.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"
#include "tests/support/TelemetryTrackers.h"

namespace {

using namespace Tamsel::Racing;
using Controller = CarShowroomCarRotationController;
using Tamsel::Input::TouchEvent;

constexpr float kFrame = 1.0f / 60.0f;

class CarShowroomOrbitTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterCarShowroomTypes();
        telemetry.emplace();
        Engine::GameObject* rig = Engine::GameObject::Create("Rig");
        yaw = Engine::GameObject::Create("Yaw", rig->transform())->transform();
        pitch = Engine::GameObject::Create("Pitch", yaw)->transform();
        Engine::GameObject* cameraNode = Engine::GameObject::Create("Camera", pitch);
        camera = cameraNode->AddComponent<Engine::Camera>();
        cameraNode->transform()->setLocalPosition(Controller::CAMERA_ORIGIN_POSITION);
        cameraNode->transform()->setLocalEulerAngles(Controller::CAMERA_ORIGIN_ORIENTATION);
        roof = Engine::GameObject::Create("Roof", rig->transform())->transform();
        roof->setLocalPosition({0, Controller::MIN_GARAGE_ROOF_HEIGHT, 0});
        controller = Engine::GameObject::Create("Orbit")->AddComponent<Controller>();
        controller->m_PerspectiveCamera = camera;
        controller->m_CameraYaw = yaw;
        controller->m_CameraPitch = pitch;
        controller->m_GarageRoof = roof;
        controller->Initialize(nullptr);
        idle = Engine::GameObject::Create("Idle")->AddComponent<CarShowroomIdleState>();
        stats = Engine::GameObject::Create("Stats")->AddComponent<CarShowroomStatsState>();
        Frame(kFrame);  // the frame time the drags scale by
    }
    void TearDown() override {
        telemetry.reset();
        StatusTest::TearDown();
    }

    static TouchEvent At(float x, float y, Engine::Vector2 delta = {}) {
        TouchEvent touch;
        touch.Position = {x, y};
        touch.DeltaPosition = delta;
        return touch;
    }
    /// A drag from (x0, y0) by (dx, dy): half in a move, the other half as the finger lifts (a flick).
    void Drag(float x0, float y0, float dx, float dy) {
        controller->OnTouchBegan(At(x0, y0));
        controller->OnTouchMoved(At(x0 + dx / 2, y0 + dy / 2, {dx / 2, dy / 2}));
        controller->OnTouchEnded(At(x0 + dx, y0 + dy));
    }
    int Rotations() const {
        const auto* tracker = FindTelemetryTracker<GarageTelemetryTracker>();
        return tracker != nullptr ? tracker->TotalShowroomRotate : -1;
    }
    /// The signed change of a read-back angle, in (-180, 180].
    static float AngleStep(float from, float to) {
        float step = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
        return step == -180.0f ? 180.0f : step;
    }

    std::optional<GameTesting::TelemetryTrackers> telemetry;
    Engine::Transform* yaw = nullptr;
    Engine::Transform* pitch = nullptr;
    Engine::Transform* roof = nullptr;
    Engine::Camera* camera = nullptr;
    Controller* controller = nullptr;
    CarShowroomIdleState* idle = nullptr;
    CarShowroomStatsState* stats = nullptr;
};

// The tilt-dependent values: t = (tilt + 7) mod 360, value = t * max / 42 clamped.
TEST(CarShowroomOrbitRules, TheTiltMovesThePitchDepthAndTheRoofBetweenTheirLimits) {
    struct Case {
        float tilt, z, roof;
    };
    for (const Case c : {Case{353.0f, 0.0f, 0.725f}, Case{35.0f, 1.6f, 3.0f}, Case{14.0f, 0.8f, 1.5f},
                         Case{0.0f, 7.0f * 1.6f / 42.0f, 0.725f}, Case{356.5f, 3.5f * 1.6f / 42.0f, 0.725f}}) {
        SCOPED_TRACE("tilt " + std::to_string(c.tilt));
        EXPECT_NEAR(Controller::GetPositionValue(c.tilt, 0.0f, 1.6f), c.z, 1e-5f);
        EXPECT_NEAR(Controller::GetPositionValue(c.tilt, 0.725f, 3.0f), c.roof, 1e-5f);
    }
    EXPECT_FLOAT_EQ(Controller::Modulo360(-7.0f), 353.0f);
    EXPECT_FLOAT_EQ(Controller::Modulo360(725.0f), 5.0f);
    EXPECT_FLOAT_EQ(Controller::Modulo360(-360.0f), 0.0f);
}

// A drag turns the yaw by the horizontal and tilts by the vertical movement;
// a tilt past 35 (or below -7) leaves pitch, depth and roof where they were
// while the yaw still turns.
TEST_F(CarShowroomOrbitTest, TheTiltStaysInsideItsWindowWhileTheYawKeepsTurning) {
    struct Case {
        const char* name;
        float startTilt;  // read-back degrees
        float tiltBy;     // degrees of this drag
        bool applied;
        float tilt, z, roof;
    };
    const float full = 42.0f;
    for (const Case c : {Case{"up to 35", 30.0f, 5.0f, true, 35.0f, 1.6f, 3.0f},
                         Case{"up to 36", 30.0f, 6.0f, false, 30.0f, 37.0f * 1.6f / full, 37.0f * 3.0f / full},
                         Case{"down to -7", 3.0f, -10.0f, true, 353.0f, 0.0f, 0.725f},
                         Case{"down to -8", 3.0f, -11.0f, false, 3.0f, 10.0f * 1.6f / full, 0.725f}}) {
        SCOPED_TRACE(c.name);
        controller->SetupCameraModeStateCameraController(idle);
        yaw->setLocalEulerAngles({0, 100, 0});
        pitch->setLocalEulerAngles({c.startTilt, 0, 0});
        pitch->setLocalPosition({0, 0, Controller::GetPositionValue(c.startTilt, 0.0f, 1.6f)});
        roof->setLocalPosition({0, Controller::GetPositionValue(c.startTilt, 0.725f, 3.0f), 0});
        // Velocity = (last - current) * 8.5 * frame time: move left to turn right, down to tilt up.
        const float units = 1.0f / (controller->m_TouchMultiplier * kFrame);
        controller->OnTouchBegan(At(500, 500));
        controller->OnTouchMoved(At(500 - 4.0f * units, 500 - c.tiltBy * units, {1, 1}));
        EXPECT_NEAR(AngleStep(100.0f, yaw->localEulerAngles().y), -4.0f, 1e-3f) << "the yaw turns either way";
        EXPECT_NEAR(AngleStep(c.tilt, pitch->localEulerAngles().x), 0.0f, 1e-3f);
        EXPECT_NEAR(pitch->localPosition().z, c.z, 1e-4f);
        EXPECT_NEAR(roof->localPosition().y, c.roof, 1e-4f);
        controller->StopMomentum();
    }
}

// A finger that travels 20 pixels or less is a tap, not a rotation.
TEST_F(CarShowroomOrbitTest, OnlyATouchThatTravelsMoreThanTwentyPixelsCountsARotation) {
    controller->SetupCameraModeStateCameraController(idle);
    for (const auto& [travel, counted] : std::vector<std::pair<float, bool>>{{20.0f, false}, {21.0f, true}}) {
        SCOPED_TRACE(std::to_string(travel) + " px");
        const int before = Rotations();
        controller->OnTouchBegan(At(100, 100));
        controller->OnTouchMoved(At(100 + travel / 2, 100, {travel / 2, 0}));
        controller->OnTouchMoved(At(100 + travel, 100, {travel / 2, 0}));
        controller->OnTouchEnded(At(100 + travel, 100));
        EXPECT_EQ(Rotations(), before + (counted ? 1 : 0));
    }
}

// A fast flick: the first frame of momentum is clamped to 9 and 1.75 degrees,
// then each frame loses 15/60 and 5/60 of a degree until both axes stop.
TEST_F(CarShowroomOrbitTest, AFlickIsClampedAndDecaysFrameByFrameUntilItStops) {
    controller->SetupCameraModeStateCameraController(idle);
    pitch->setLocalEulerAngles({353, 0, 0});
    Drag(600, 400, -200, -50);  // about 14 and 3.5 degrees per frame when released
    ASSERT_TRUE(controller->IsScrollingMomentum());
    struct Step {
        int frame;
        float yawStep, tiltStep;
    };
    const float dx = 15.0f / 60.0f, dy = 5.0f / 60.0f;
    const std::vector<Step> table = {{1, -9.0f, 1.75f},
                                     {2, -(9.0f - dx), 1.75f - dy},
                                     {3, -(9.0f - 2 * dx), 1.75f - 2 * dy},
                                     {21, -(9.0f - 20 * dx), 1.75f - 20 * dy},
                                     {22, -(9.0f - 21 * dx), 0.0f},
                                     {36, -(9.0f - 35 * dx), 0.0f}};
    std::size_t next = 0;
    for (int frame = 1; frame <= 36; ++frame) {
        const Engine::Vector3 yawBefore = yaw->localEulerAngles();
        const Engine::Vector3 pitchBefore = pitch->localEulerAngles();
        Frame(kFrame);
        if (next < table.size() && table[next].frame == frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            EXPECT_NEAR(AngleStep(yawBefore.y, yaw->localEulerAngles().y), table[next].yawStep, 1e-3f);
            EXPECT_NEAR(AngleStep(pitchBefore.x, pitch->localEulerAngles().x), table[next].tiltStep, 1e-3f);
            ++next;
        }
        if (frame == 36) {
            EXPECT_TRUE(controller->IsScrollingMomentum()) << "a quarter of a degree is still left";
        }
    }
    Frame(kFrame);
    EXPECT_FALSE(controller->IsScrollingMomentum()) << "both axes at zero";
    EXPECT_TRUE(controller->InactivityTimer().IsStarted()) << "in IDLE the inactivity count starts again";
}

// One second after the momentum stops the camera goes home in one second,
// then turns once around the car a minute until the next touch.
TEST_F(CarShowroomOrbitTest, AfterASecondWithoutTouchesTheCameraReturnsAndTurnsOnceAMinute) {
    controller->SetupCameraModeStateCameraController(idle);
    yaw->setLocalEulerAngles({0, 200, 0});
    pitch->setLocalEulerAngles({20, 0, 0});
    pitch->setLocalPosition({0, 0, 1.0f});
    camera->transform()->setLocalPosition({1, 1, 1});
    controller->StopMomentum();
    Frames(59, kFrame);
    EXPECT_FALSE(controller->IsAutoRotating()) << "not before a second";
    Frames(65, kFrame);  // the timer runs out, then the one-second return
    EXPECT_TRUE(controller->IsAutoRotating());
    const Engine::Vector3 home = camera->transform()->localPosition();
    EXPECT_NEAR(home.x, Controller::CAMERA_ORIGIN_POSITION.x, 1e-3f);
    EXPECT_NEAR(home.y, Controller::CAMERA_ORIGIN_POSITION.y, 1e-3f);
    EXPECT_NEAR(home.z, Controller::CAMERA_ORIGIN_POSITION.z, 1e-3f);
    EXPECT_NEAR(pitch->localPosition().z, 0.0f, 1e-3f);
    EXPECT_NEAR(roof->localPosition().y, Controller::MIN_GARAGE_ROOF_HEIGHT, 1e-3f);
    const float start = yaw->localEulerAngles().y;
    Frames(15 * 60, kFrame);
    EXPECT_NEAR(AngleStep(start, yaw->localEulerAngles().y), 90.0f, 0.5f) << "a quarter turn in 15 s";
    Frames(45 * 60, kFrame);
    EXPECT_NEAR(AngleStep(start, yaw->localEulerAngles().y), 0.0f, 0.5f) << "a whole turn in 60 s";
    EXPECT_TRUE(controller->IsAutoRotating()) << "it turns on";
    controller->OnTouchBegan(At(10, 10));
    EXPECT_FALSE(controller->IsAutoRotating()) << "a touch stops it";
    EXPECT_FALSE(controller->InactivityTimer().IsStarted());
}

// In STATS a drag turns nothing, but its end lets the velocity left from
// IDLE carry on and decay as usual.
TEST_F(CarShowroomOrbitTest, ADragInStatsTurnsNothingButItsEndResumesTheEarlierMomentum) {
    controller->SetupCameraModeStateCameraController(idle);
    Drag(600, 400, -60, 0);
    Frame(kFrame);
    const float left = controller->CurrentVelocity().x;
    ASSERT_GT(left, 0.0f);
    controller->SetupStatsStateCameraController(stats, nullptr);
    EXPECT_FALSE(controller->IsScrollingMomentum());
    EXPECT_FALSE(controller->InactivityTimer().IsStarted()) << "no turning by itself in STATS";
    Frames(70, kFrame);  // the close-up move ends
    const float before = yaw->localEulerAngles().y;
    controller->OnTouchBegan(At(600, 400));
    controller->OnTouchMoved(At(300, 400, {-300, 0}));
    EXPECT_FLOAT_EQ(yaw->localEulerAngles().y, before) << "the drag does not turn the camera";
    controller->OnTouchEnded(At(300, 400));
    EXPECT_FLOAT_EQ(controller->CurrentVelocity().x, left) << "the velocity from IDLE is kept";
    EXPECT_TRUE(controller->IsScrollingMomentum());
    Frame(kFrame);
    EXPECT_NEAR(AngleStep(before, yaw->localEulerAngles().y), -(left - 15.0f / 60.0f), 1e-3f);
}

// STATS moves the camera to its close-up: the camera, the yaw and the pitch
// end where the table puts them.
TEST_F(CarShowroomOrbitTest, StatsMovesTheCameraToItsCloseUp) {
    controller->SetupStatsStateCameraController(stats, nullptr);
    Frames(65, kFrame);
    const Engine::Vector3 position = camera->transform()->localPosition();
    EXPECT_NEAR(position.x, 0.2f, 1e-3f);
    EXPECT_NEAR(position.y, -3.715f, 1e-3f);
    EXPECT_NEAR(position.z, -1.56f, 1e-3f);
    EXPECT_NEAR(yaw->localEulerAngles().y, 285.0f, 1e-2f);
    EXPECT_NEAR(AngleStep(359.99f, pitch->localEulerAngles().x), 0.0f, 1e-2f);
    EXPECT_NEAR(AngleStep(355.0f, camera->transform()->localEulerAngles().z), 0.0f, 1e-2f);
}

// Drags against an oracle written with Python's math (rotation about X, then
// about Y, in the engine's left-handed space; the pitch window and the depth
// rule; angles read back in [0, 360)): the yaw read back wraps, a tilt that
// would leave the window is dropped, and the camera lands where the rig's
// transforms put it. The table is the script's output.
TEST_F(CarShowroomOrbitTest, DragsMoveTheCameraWhereAPythonOracleOfTheRigPutsIt) {
    struct Step {
        float yawBy, tiltBy;  // degrees of this drag
        float yaw, tilt;      // read back after it
        float x, y, z;        // the camera's world position
    };
    const std::vector<Step> steps = {
        {15, 12, 355.0000f, 12.0000f, 0.1736f, -3.1544f, -1.9838f},
        {40, 20, 315.0000f, 32.0000f, 1.5165f, -2.0355f, -1.5165f},
        {-80, 10, 35.0000f, 32.0000f, -1.2301f, -2.0355f, -1.7567f},
        {100, -30, 295.0000f, 2.0000f, 1.6162f, -3.5780f, -0.7537f},
        {170, -20, 125.0000f, 2.0000f, -1.4608f, -3.5780f, 1.0229f},
        {30, 5, 95.0000f, 7.0000f, -1.8894f, -3.3791f, 0.1653f},
    };
    controller->SetupCameraModeStateCameraController(idle);
    yaw->setLocalEulerAngles({0, 10, 0});
    pitch->setLocalEulerAngles({0, 0, 0});
    pitch->setLocalPosition({0, 0, Controller::GetPositionValue(0.0f, 0.0f, 1.6f)});
    const float units = 1.0f / (controller->m_TouchMultiplier * kFrame);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("drag " + std::to_string(i));
        controller->OnTouchBegan(At(500, 500));
        controller->OnTouchMoved(At(500 - s.yawBy * units, 500 - s.tiltBy * units, {1, 1}));
        controller->StopMomentum();
        EXPECT_NEAR(AngleStep(s.yaw, yaw->localEulerAngles().y), 0.0f, 1e-2f);
        EXPECT_NEAR(AngleStep(s.tilt, pitch->localEulerAngles().x), 0.0f, 1e-2f);
        const Engine::Vector3 at = camera->transform()->position();
        EXPECT_NEAR(at.x, s.x, 2e-3f);
        EXPECT_NEAR(at.y, s.y, 2e-3f);
        EXPECT_NEAR(at.z, s.z, 2e-3f);
    }
}

}  // namespace
