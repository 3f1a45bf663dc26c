// The boost, airborne, win, bounce and vortex cameras, and the jump camera's
// look point gliding on while the camera blends out: each state driven by a
// context over a test car, with tweens advanced by the frames.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/GroupComposer.h"
#include "engine/rig/OrbitalTransposer.h"
#include "engine/rig/Transposer.h"
#include "engine/rig/VirtualCamera.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IRaceLapRules.h"
#include "game/rendering/AirbornRacingCameraState.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BounceRacingCameraState.h"
#include "game/rendering/JumpRacingCameraState.h"
#include "game/rendering/NormalRacingCameraState.h"
#include "game/rendering/RacingCameraContext.h"
#include "game/rendering/SpeedBoostCameraState.h"
#include "game/rendering/VortexRaceEndCameraState.h"
#include "game/rendering/WinRacingCameraState.h"
#include "tests/game/rendering/TestRaceCameraScene.h"
#include "tests/game/rendering/TestRacingCameraTarget.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using namespace Tamsel::Racing;

// Lap rules with a switch: the win camera test flips looping between its two passes, and the other
// answers stay fixed. The fixture registers one instance as the service that the camera states
// ask.
class TestLapRules final : public IRaceLapRules {
public:
    bool IsTrackLooping() const override { return looping; }
    bool IsVehicleAtLastLap(const RaceProgress*) const override { return false; }
    int RaceMaxLaps() const override { return 1; }
    bool looping = false;
};

// Builds a camera context with seven states around a test car and drives it by hand. SetUp fills
// in the fields, Start initializes the context, Enter picks a state and Step moves context and
// engine forward together. Each test calls Start itself, so it can still change the scene that
// Initialize will read.
class SpecialRacingCameraStatesTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        car = std::make_unique<EngineTesting::TestRacingCameraTarget>();
        GameObject* mainNode = GameObject::Create("Main");
        main = mainNode->AddComponent<Engine::Camera>();
        brain = mainNode->AddComponent<Engine::Rig::CameraBrain>();
        contextNode = GameObject::Create("Context");
        // The node stays inactive while components are added and their fields filled; Start
        // activates it once the set-up is complete.
        contextNode->SetActive(false);
        context = contextNode->AddComponent<RacingCameraContext>();
        // The context is updated only by Step, so an engine frame doesn't update it a second time.
        context->SetUseEngineUpdate(false);
        // No state is entered on Initialize; a test chooses its first one through Enter.
        context->SetStartMachineOnInitialize(false);
        context->m_SpeedBasedFOV = {80, 60};
        normal = EngineTesting::AddTestCameraState<NormalRacingCameraState>(context, "NORMAL_RACING");
        boost = EngineTesting::AddTestCameraState<SpeedBoostCameraState>(context, "SPEED_BOOST");
        // Sits on the boost's virtual camera, and the boost writes its zoom into this composer's
        // field-of-view limits.
        composer = boost->m_VirtualCamera.get()->gameObject()->AddComponent<Engine::Rig::GroupComposer>();
        airborne = EngineTesting::AddTestCameraState<AirbornRacingCameraState>(context, "AIRBORN");
        win = EngineTesting::AddTestCameraState<WinRacingCameraState>(context, "WIN");
        win->m_VirtualCamera.get()->gameObject()->AddComponent<Engine::Rig::OrbitalTransposer>();
        win->m_StartAngle = 160;
        win->m_RotationSpeed = 0.25f;
        bounce = EngineTesting::AddTestCameraState<BounceRacingCameraState>(context, "BOUNCE");
        bounce->m_DeltaDistanceZ = 6;
        bounce->m_DeltaDistanceY = 2;
        vortex = EngineTesting::AddTestCameraState<VortexRaceEndCameraState>(context, "VORTEX_RACE_END");
        vortex->m_VirtualCamera.get()->gameObject()->AddComponent<Engine::Rig::Transposer>();
        vortex->m_VortexCamera =
            GameObject::Create("VortexCamera", vortex->transform())->AddComponent<Engine::Rig::VirtualCamera>();
        vortex->m_Follow = GameObject::Create("Follow", vortex->transform())->transform();
        vortex->m_CameraFollowOffsetRange = {-8, -3};
        jump = EngineTesting::AddTestCameraState<JumpRacingCameraState>(context, "JUMP");
        // The service and the scene are global, so TearDown has to take both away again.
        RacingServices::Set<IRaceLapRules>(laps);
        SetRaceCameraScene(&scene);
    }
    void Start() {
        contextNode->SetActive(true);
        ParameterDictionary parameters;
        parameters["MainCamera"] = main;
        parameters["ViewRig"] = brain;
        // The cast hands the car over as the interface type, not as the concrete test class.
        parameters["VehicleComponent"] = static_cast<IRacingCameraTarget*>(car.get());
        context->Initialize(parameters);
        context->SetContextActive(true);
    }
    void TearDown() override {
        // The context is cleaned up first, while the scene, the services and the car it works with
        // still exist. The car goes before the engine itself is torn down.
        context->Cleanup();
        SetRaceCameraScene(nullptr);
        RacingServices::Clear();
        car.reset();
        EngineTest::TearDown();
    }
    // One step is a context update followed by an engine frame of the fixture, which moves the
    // tweens and the camera blends.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            context->UpdateContext(1.0f / 60.0f);
            Frame();
        }
    }
    void Enter(const char* mode) { context->SetState(std::string_view(mode)); }

    std::unique_ptr<EngineTesting::TestRacingCameraTarget> car;
    std::shared_ptr<TestLapRules> laps = std::make_shared<TestLapRules>();
    EngineTesting::TestRaceCameraScene scene;
    Engine::Camera* main = nullptr;
    Engine::Rig::CameraBrain* brain = nullptr;
    GameObject* contextNode = nullptr;
    RacingCameraContext* context = nullptr;
    NormalRacingCameraState* normal = nullptr;
    SpeedBoostCameraState* boost = nullptr;
    Engine::Rig::GroupComposer* composer = nullptr;
    AirbornRacingCameraState* airborne = nullptr;
    WinRacingCameraState* win = nullptr;
    BounceRacingCameraState* bounce = nullptr;
    VortexRaceEndCameraState* vortex = nullptr;
    JumpRacingCameraState* jump = nullptr;
};

TEST_F(SpecialRacingCameraStatesTest, TheBoostZoomsInThenOutToTheSpeedBasedMaximum) {
    Start();
    // Set before entering, because the state records the field of view it finds at its start and
    // zooms from there.
    main->fieldOfView = 45.0f;
    Enter("SPEED_BOOST");
    EXPECT_FLOAT_EQ(boost->FOVAtStartState(), 45.0f);
    Step(8);
    EXPECT_LT(composer->m_MinimumFOV, 45.0f) << "zooming in";
    // Equal limits leave the composer no range of its own, so the zoom alone decides the field of
    // view.
    EXPECT_EQ(composer->m_MinimumFOV, composer->m_MaximumFOV);
    Step(8);  // past the quarter second: the zoom in ended near 20 (plus the shake) and the zoom out runs
    EXPECT_TRUE(boost->IsZooming());
    EXPECT_LT(composer->m_MinimumFOV, 45.0f);
    // Counts on from the 16 frames already stepped. The limit of 120 ends the loop if the zoom
    // never finishes.
    int frames = 16;
    while (boost->IsZooming() && frames < 120) {
        Step();
        ++frames;
    }
    // A quarter plus a half second is 45 frames; the tolerance allows 2.5 frames for the hand-over
    // between the two zooms and the final step.
    EXPECT_NEAR(frames / 60.0f, 0.75f, 2.5f / 60.0f) << "a quarter second in, half a second out";
    EXPECT_FLOAT_EQ(composer->m_MinimumFOV, 60.0f + boost->ShakeValues().x)
        << "the speed-based maximum (with the shake's last value)";
    // One step after the zoom the shake no longer counts, and the limit equals the base value
    // exactly.
    Step();
    EXPECT_FLOAT_EQ(composer->m_MinimumFOV, boost->BaseFOV()) << "then the normal rule";
    Enter("NORMAL_RACING");
    EXPECT_FALSE(boost->IsZooming());
}

TEST_F(SpecialRacingCameraStatesTest, TheAirborneLookPointKeepsItsLeadWithItsRiseDamped) {
    Start();
    car->follower->setPosition({1, 2, 3});
    car->follower->setForward(Vector3(0, 1, 1));
    Enter("AIRBORN");
    // The look point lies 2 ahead along the heading. With (0, 1, 1) at unit length that is 2 /
    // sqrt(2), about 1.414, in both y and z.
    const float lead = 2.0f / std::sqrt(2.0f);
    struct Case {
        float dampening;
        float y;
    };
    // The dampening multiplies only the rise and is held at 1: 0 keeps y at 2, 0.5 gives about
    // 2.707, and 3 gives 3.414, the same as 1 would. The lead in z stays whole in all three cases.
    for (const Case c : {Case{0.0f, 2.0f}, Case{0.5f, 2.0f + lead * 0.5f}, Case{3.0f, 2.0f + lead}}) {
        SCOPED_TRACE(c.dampening);
        airborne->m_VerticalDampening = c.dampening;
        const Vector3 look = airborne->GetLookAtPosition();
        EXPECT_NEAR(look.y, c.y, 1e-4f);
        EXPECT_NEAR(look.x, 1.0f, 1e-4f);
        EXPECT_NEAR(look.z, 3.0f + lead, 1e-4f);
    }
}

TEST_F(SpecialRacingCameraStatesTest, TheWinCameraWidensFasterOnAPointToPointRace) {
    Start();
    for (const bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "looping" : "point to point");
        laps->looping = looping;
        // Leaving WIN between the passes makes the second Enter a real start, with a new widening.
        Enter("NORMAL_RACING");
        // The previous pass left the lens at 170, so it is narrowed again to give the widening
        // something to do.
        win->m_VirtualCamera.get()->m_Lens.FieldOfView = 50.0f;
        Enter("WIN");
        auto* orbital = win->m_VirtualCamera.get()->GetRigComponent<Engine::Rig::OrbitalTransposer>();
        EXPECT_FLOAT_EQ(orbital->m_XAxis.Value, 160.0f);
        // Widening takes 1.5 s on a looping track and 0.75 s from point to point, which is 90 and
        // 45 frames. The steps below check two frames before that end and one frame after it.
        const int frames = looping ? 90 : 45;
        Step(frames - 2);
        EXPECT_LT(win->m_VirtualCamera.get()->m_Lens.FieldOfView, 170.0f);
        Step(3);
        EXPECT_FLOAT_EQ(win->m_VirtualCamera.get()->m_Lens.FieldOfView, 170.0f);
        EXPECT_FLOAT_EQ(orbital->m_XAxis.m_InputAxisValue, 0.25f) << "it keeps circling";
        EXPECT_EQ(win->m_VirtualCamera.get()->LookAt(), car->follow);
    }
}

TEST_F(SpecialRacingCameraStatesTest, TheBounceCameraStartsAheadThenStaysBehindAtItsHeight) {
    Start();
    car->ground->setPosition({0, 1, 0});
    // A rising heading shows whether the start position uses the slope: levelled, the camera
    // stands a full 6 ahead, while along the slope it would be only about 5.37.
    car->ground->setForward(Vector3(0, 0.5f, 1));
    Enter("BOUNCE");
    const Vector3 placed = bounce->m_VirtualCamera.get()->transform()->position();
    EXPECT_NEAR(placed.z, 6.0f, 1e-4f) << "ahead along the level heading";
    // The ground height of 1 plus the height distance of 2.
    EXPECT_FLOAT_EQ(placed.y, 3.0f);
    // The car climbs by 3 as it moves on, yet the camera must stay at the height of 3 taken on
    // entry.
    car->ground->setPosition({0, 4, 10});
    Step();
    const Vector3 behind = bounce->m_VirtualCamera.get()->transform()->position();
    EXPECT_FLOAT_EQ(behind.y, 3.0f) << "the height fixed at start";
    // Once running, the camera uses the heading with its slope: forward z is about 0.894, so it
    // stands 5.37 behind, at about 4.63.
    EXPECT_NEAR(behind.z, 10.0f - car->ground->forward().z * 6.0f, 1e-4f);
}

TEST_F(SpecialRacingCameraStatesTest, TheVortexCameraFollowsTheCarUpTheEndPiece) {
    GameObject* visualNode = GameObject::Create("EndVisual");
    visualNode->SetActive(false);
    Engine::Transform* lookAt = GameObject::Create("LookAt", visualNode->transform())->transform();
    Engine::Transform* anchor = GameObject::Create("VortexCameraAnchor", visualNode->transform())->transform();
    anchor->setPosition({5, 6, 7});
    auto* visual = visualNode->AddComponent<AssetVisual>();
    visualNode->SetActive(true);
    // Set before Start, since the vortex camera is already at the anchor when Start returns,
    // before its state is entered.
    scene.endVisual = visual;
    Start();
    EXPECT_EQ(vortex->m_VortexCamera.get()->transform()->position(), Vector3(5, 6, 7));
    Enter("VORTEX_RACE_END");
    // On entry the vortex camera is raised above the state's own camera, which stays at 10;
    // leaving the state brings it back to 10.
    EXPECT_EQ(vortex->m_VortexCamera.get()->Priority(), 15);
    EXPECT_EQ(vortex->m_VirtualCamera.get()->Priority(), 10);
    auto* transposer = vortex->m_VirtualCamera.get()->GetRigComponent<Engine::Rig::Transposer>();
    struct Case {
        const char* what;
        float lookAtHeight;
        float carHeight;
        float offsetZ;
    };
    // The offset is -8 plus 5 times the car's distance below the look point over the look point's
    // height, held in 0..1. Half way, 4 / 8 gives -5.5; far below, 28 / 8 is held at 1 and gives
    // -3. With a height of 0 the share counts as 0, which gives -8.
    const Case cases[] = {
        {"the car half way up", 8.0f, 4.0f, -5.5f},
        {"the car at the look point", 8.0f, 8.0f, -8.0f},
        {"the car far below: clamped", 8.0f, -20.0f, -3.0f},
        {"a look point at height 0: no division", 0.0f, -2.0f, -8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lookAt->setPosition({0, c.lookAtHeight, 0});
        scene.centerPathPoint = Vector3(1, c.carHeight, 2);
        Step();
        EXPECT_FLOAT_EQ(transposer->m_FollowOffset.z, c.offsetZ);
        // The follow point is half way between car and look point and isn't clamped: with the car
        // at -20 and the look point at 8 it sits at -6.
        const float h = c.lookAtHeight - c.carHeight;
        EXPECT_EQ(vortex->m_Follow.get()->position(), Vector3(1, c.carHeight + h / 2, 2));
    }
    Enter("NORMAL_RACING");
    EXPECT_EQ(vortex->m_VortexCamera.get()->Priority(), 10);
}

TEST_F(SpecialRacingCameraStatesTest, TheJumpLookPointGlidesOnWhileItsCameraBlendsOut) {
    Start();
    car->follow->setPosition({0, 0, 0});
    car->ground->setPosition({0, 0, 8});
    car->velocity = 12.0f;
    Enter("JUMP");
    Step();
    ASSERT_EQ(jump->LookAtPosition(), Vector3(0, 0, 10));
    // A blend of one second keeps the jump state among the blending ones for longer than the six
    // frames stepped below.
    brain->m_DefaultBlend.m_Time = 1.0f;
    Enter("NORMAL_RACING");
    bool listed = false;
    for (const auto& state : context->StatesInBlending()) listed = listed || state.get() == jump;
    // Without this the steps below wouldn't show that a state on its way out is still updated.
    ASSERT_TRUE(listed);
    // The car isn't moved during these frames, so the gain comes from the state itself: 12 units a
    // second for 0.1 s takes z from 10 to 11.2.
    Step(6);
    EXPECT_NEAR(jump->LookAtPosition().z, 10.0f + 12.0f * 6.0f / 60.0f, 1e-3f)
        << "on along its last direction at the car's speed";
    EXPECT_EQ(jump->LookAtPosition().x, 0.0f);
}

}  // namespace
