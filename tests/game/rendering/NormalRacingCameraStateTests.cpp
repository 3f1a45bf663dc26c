// The normal racing camera: the two look-at points, the look-ahead, the
// field of view times the multiplier, the roll from the drift tilt, the
// framing for two players and monster trucks, the reset camera handed back
// at the car's first movement, and the clipping offset from the ground planes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/FramingTransposer.h"
#include "engine/rig/GroupComposer.h"
#include "engine/rig/TargetGroup.h"
#include "engine/rig/VirtualCamera.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/rendering/NormalRacingCameraState.h"
#include "game/rendering/RacingCameraContext.h"
#include "game/rendering/TRCameraOffsetExtension.h"
#include "tests/game/rendering/TestRacingCameraTarget.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using namespace Tamsel::Racing;

/// A race scene that answers only whether two people race.
class TestTwoPlayerRaceScene final : public GameSceneContext, public IRaceModeQueries {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::RacingModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::RacingModeContext; }
    void SwitchRaceState(std::string_view) override {}
    const std::string& RaceStateId() const override { return m_State; }
    bool IsFromPuzzleMode() const override { return false; }
    bool IsRaceChallenge() const override { return false; }
    // The one answer that matters here: it makes the state choose the two-player framing over the
    // monster truck's. The other overrides return fixed values to satisfy the interfaces.
    bool IsMultiplayer() const override { return true; }
    bool IsMarketingCameraActive() const override { return false; }
    float GetRatioFromEnd(float) const override { return 0.0f; }

private:
    // A member rather than a literal, since RaceStateId hands out a reference that must outlive
    // the call.
    std::string m_State = "PLAY";
};

// SetUp builds the main camera with its brain and, under a context node, one racing state with two
// virtual cameras, two look-at points and their group. A test adjusts the car or the fields, calls
// Start once to initialise and activate the context, then advances it with Step.
class NormalRacingCameraStateTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        car = std::make_unique<EngineTesting::TestRacingCameraTarget>();
        // The car stands at z = 10, not at the origin, so a look-at point computed without the
        // car's position would show up in the expected values.
        car->ground->setPosition(Vector3(0, 0, 10));
        GameObject* main = GameObject::Create("Main");
        main->AddComponent<Engine::Camera>();
        brain = main->AddComponent<Engine::Rig::CameraBrain>();
        brain->m_DefaultBlend.m_Time = 0.1f;
        GameObject* contextNode = GameObject::Create("Context");
        // The node stays inactive until the state below it has its cameras, points and group and
        // has been added to the context. Activating it earlier would expose a half-wired state.
        contextNode->SetActive(false);
        context = contextNode->AddComponent<RacingCameraContext>();
        // The tests drive the context themselves: Step passes it a fixed 1/60 s, and Start
        // activates it only after Initialize has received the brain and the car.
        context->SetUseEngineUpdate(false);
        context->SetStartMachineOnInitialize(false);
        GameObject* node = GameObject::Create("NORMAL_RACING", contextNode->transform());
        normal = node->AddComponent<NormalRacingCameraState>();
        normal->m_RacingCameraMode = "NORMAL_RACING";
        normal->m_LookAtOffset = Vector3(0, 1, 2);
        camera = MakeCamera("Camera", node, 50.0f);
        framing = camera->gameObject()->AddComponent<Engine::Rig::FramingTransposer>();
        // Differs from both distances expected in the framing test, 1.5 and 2.0, so those can only
        // pass if the state writes them.
        framing->m_CameraDistance = 4.0f;
        normal->m_VirtualCamera = camera;
        reset = MakeCamera("Reset", node, 50.0f);
        normal->m_ResetCamera = reset;
        offset = camera->gameObject()->AddComponent<Cameras::TRCameraOffsetExtension>();
        normal->m_CameraOffsetExtension = offset;
        normal->m_VehicleLookAt = GameObject::Create("CarPoint", node->transform())->transform();
        normal->m_TrackPathLookAt = GameObject::Create("PathPoint", node->transform())->transform();
        auto* group = GameObject::Create("Group", node->transform())->AddComponent<Engine::Rig::TargetGroup>();
        // Both points enter the group with the same figures, so neither outweighs the other.
        group->m_Targets = {{normal->m_VehicleLookAt, 1.0f, 0.5f}, {normal->m_TrackPathLookAt, 1.0f, 0.5f}};
        normal->m_LookAtTargetGroup = group;
        camera->SetLookAt(group->transform());
        context->AddState(normal);
        contextNode->SetActive(true);
    }
    // The order matters: the context was given a raw pointer to the car, so it is cleaned up while
    // the car still exists. The services go next, then the car, and the engine fixture last.
    void TearDown() override {
        if (context != nullptr) context->Cleanup();
        RacingServices::Clear();
        car.reset();
        EngineTest::TearDown();
    }
    // Puts a group composer beside each virtual camera, because the composer's maximum holds the
    // authored field of view that the state scales.
    Engine::Rig::VirtualCamera* MakeCamera(const std::string& name, GameObject* parent, float maxFov) {
        GameObject* node = GameObject::Create(name, parent->transform());
        auto* virtualCamera = node->AddComponent<Engine::Rig::VirtualCamera>();
        node->AddComponent<Engine::Rig::GroupComposer>()->m_MaximumFOV = maxFov;
        return virtualCamera;
    }
    void Start() {
        ParameterDictionary parameters;
        parameters["ViewRig"] = brain;
        // The cast fixes the type of the stored pointer as the interface. Without it the entry
        // would be made from a pointer to the concrete test class.
        parameters["VehicleComponent"] = static_cast<IRacingCameraTarget*>(car.get());
        context->Initialize(parameters);
        context->SetContextActive(true);
    }
    // Each step updates the context before the engine frame, so the frame works with the values
    // the state has just written.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            context->UpdateContext(1.0f / 60.0f);
            Frame();
        }
    }

    std::unique_ptr<EngineTesting::TestRacingCameraTarget> car;
    Engine::Rig::CameraBrain* brain = nullptr;
    RacingCameraContext* context = nullptr;
    NormalRacingCameraState* normal = nullptr;
    Engine::Rig::VirtualCamera* camera = nullptr;
    Engine::Rig::VirtualCamera* reset = nullptr;
    Engine::Rig::FramingTransposer* framing = nullptr;
    Cameras::TRCameraOffsetExtension* offset = nullptr;
};

TEST_F(NormalRacingCameraStateTest, LooksAtTheCarAndTheTrackAheadMovedOntoIt) {
    car->pathAhead = Vector3(3, 0, 5);
    Start();
    EXPECT_EQ(camera->Follow(), car->follower) << "follows the track follower";
    // The car at (0, 0, 10) plus the offset (0, 1, 2) gives (0, 1, 12). No Step is needed, as
    // starting the context already places the points.
    EXPECT_EQ(normal->m_VehicleLookAt.get()->position(), Vector3(0, 1, 12));
    // The path point is 3 to the side and 10 + 5 = 15 along z. It takes the height of 1 from the
    // offset but not its 2 forward.
    EXPECT_EQ(normal->m_TrackPathLookAt.get()->position(), Vector3(3, 1, 15));
    car->pathAhead.reset();  // off a path: both points on the car
    Step();
    EXPECT_EQ(normal->m_TrackPathLookAt.get()->position(), Vector3(0, 1, 12));

    struct Case {
        float lookAheadTime, multiplier, expected;
    };
    // The distance is not proportional to the time: with a multiplier of 1, a time of 1 gives 2
    // and a time of 3 gives 3. The multiplier comes last, so 2 doubles the 3 to 6, and 0 brings
    // the result to 0 with no minimum left over.
    for (const Case& c : {Case{1, 1, 2}, Case{3, 1, 3}, Case{3, 2, 6}, Case{1, 0, 0}}) {
        normal->m_LookAheadTime = c.lookAheadTime;
        normal->SetLookAheadMultiplier(c.multiplier);
        EXPECT_FLOAT_EQ(normal->LookAheadDistance(), c.expected) << c.lookAheadTime << " x " << c.multiplier;
    }
}

TEST_F(NormalRacingCameraStateTest, FieldOfViewFollowsTheMultiplierAndRollTheDriftTilt) {
    Start();
    context->SetFOVMultiplier(1.2f);
    Step();
    const auto* composer = camera->GetRigComponent<Engine::Rig::GroupComposer>();
    // The authored 50 times 1.2 is 60. Minimum and maximum are set alike, which leaves the
    // composer no range in which to pick its own angle.
    EXPECT_FLOAT_EQ(composer->m_MinimumFOV, 60.0f);
    EXPECT_FLOAT_EQ(composer->m_MaximumFOV, 60.0f);
    EXPECT_FLOAT_EQ(reset->GetRigComponent<Engine::Rig::GroupComposer>()->m_MaximumFOV, 60.0f);
    // The base stays at 50, so a later multiplier starts from the authored value and does not
    // compound with the 1.2.
    EXPECT_FLOAT_EQ(normal->BaseFOV(), 50.0f);

    struct Case {
        float tilt, roll;
    };
    // A tilt of 0.5 gives -5.5, that is -11 for a full unit with the sign reversed. Tilts beyond
    // one unit are held there: -3 gives 11, not 33.
    for (const Case& c : {Case{0.5f, -5.5f}, Case{-3.0f, 11.0f}, Case{2.0f, -11.0f}, Case{0.0f, 0.0f}}) {
        car->tilt = c.tilt;
        Step();
        EXPECT_FLOAT_EQ(camera->m_Lens.Dutch, c.roll) << "tilt " << c.tilt;
        EXPECT_FLOAT_EQ(reset->m_Lens.Dutch, c.roll);
    }
}

TEST_F(NormalRacingCameraStateTest, FramingForTwoPlayersAndMonsterTrucks) {
    // Set before Start, because the framing is chosen when the state starts.
    car->monsterTruck = true;
    Start();
    EXPECT_FLOAT_EQ(framing->m_CameraDistance, 1.5f) << "one player in a monster truck";
    EXPECT_FLOAT_EQ(framing->m_ScreenY, 0.5f);

    auto* scene = GameObject::Create("SceneContext");
    auto* wrapper = scene->AddComponent<GameSceneContextWrapperService>();
    wrapper->SetGameSceneContext(scene->AddComponent<TestTwoPlayerRaceScene>());
    RacingServices::Set(wrapper);
    // Called directly to make the choice again now that a scene is registered. The car is still a
    // monster truck, so the new values show that two players take precedence.
    normal->TryInitializingFramingTransposer();
    EXPECT_FLOAT_EQ(framing->m_ScreenY, 0.6f) << "two players, whatever the car";
    EXPECT_FLOAT_EQ(framing->m_CameraDistance, 2.0f);
}

TEST_F(NormalRacingCameraStateTest, ItsDebugMarkersSitOnTheLookAtPointsAndShowOnlyWhileItRuns) {
    normal->CreateLookAtGizmos();
    ASSERT_EQ(normal->m_LookAtGizmos.size(), 2u);
    auto shown = [&](bool expected) {
        for (const auto& marker : normal->m_LookAtGizmos) EXPECT_EQ(marker.get()->activeSelf(), expected);
    };
    shown(false);
    Start();
    shown(true);
    EXPECT_EQ(normal->m_LookAtGizmos[0].get()->transform()->position(), normal->m_VehicleLookAt.get()->position());
    EXPECT_EQ(normal->m_LookAtGizmos[1].get()->transform()->position(), normal->m_TrackPathLookAt.get()->position());
    // Cancels the state itself, not the context, so hiding the markers is shown to belong to the
    // state.
    normal->CancelState();
    shown(false);
}

TEST_F(NormalRacingCameraStateTest, TheResetCameraIsLiveUntilTheCarMoves) {
    Start();
    car->velocity = 0.0f;
    context->ResetRacingCam();
    // The higher priority is the live one: 15 for the reset camera and 10 for the driving camera,
    // exchanged when the car moves.
    EXPECT_EQ(reset->Priority(), 15);
    EXPECT_EQ(camera->Priority(), 10);
    // While it waits, the driving camera is updated every frame, so it is already in place behind
    // the car when it takes over.
    EXPECT_EQ(camera->StandbyUpdate(), Engine::Rig::eStandbyUpdateMode::Always);
    Step(5);
    EXPECT_EQ(reset->Priority(), 15) << "the car stands still";
    car->velocity = 4.0f;
    Step(2);
    EXPECT_EQ(reset->Priority(), 10);
    EXPECT_EQ(camera->Priority(), 15);
    EXPECT_EQ(camera->StandbyUpdate(), Engine::Rig::eStandbyUpdateMode::RoundRobin);
}

TEST_F(NormalRacingCameraStateTest, TheClippingOffsetLiftsACameraBelowTheMarginOnly) {
    Engine::Object::DestroyImmediate(framing);  // the camera stays where it is put
    Engine::Object::DestroyImmediate(reset->gameObject());
    // A camera height under 0.2 calls for a lift, and the lift brings the camera up to 0.5: at
    // 0.15 it is 0.5 - 0.15 = 0.35. A height of exactly 0.2 is not below the margin.
    normal->m_PlaneDetectionMargin = 0.2f;
    normal->m_CorrectionAmount = 0.5f;
    Start();
    struct Case {
        const char* what;
        float carZ;
        Vector3 cameraAt;
        float lift;
        int plane;
    };
    // The cases share one fixture and run in order. The last starts from the 0.35 of the second,
    // and its camera is also under the margin, so its zero comes from finding no plane, not from
    // the height.
    const Case cases[] = {
        {"at the margin: none", 10.0f, Vector3(0, 0.2f, 10.1f), 0.0f, 0},
        {"0.05 below it: the clearance less the height", 10.0f, Vector3(0, 0.15f, 10.1f), 0.35f, 0},
        {"the car moved on: no plane centre within 0.5, back to zero", 12.0f, Vector3(0, 0.1f, 11.0f), 0.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera->transform()->setPosition(c.cameraAt);
        Step();  // the brain has the camera there before the car moves (the search runs when it does)
        car->ground->setPosition(Vector3(0, 0, c.carZ));
        // 120 steps are 2 s of context time, which lets the offset settle within the tolerance
        // checked below.
        Step(120);
        EXPECT_EQ(normal->FoundPlaneIndex(), c.plane);
        EXPECT_NEAR(offset->m_Offset.y, c.lift, 1e-3f);
        EXPECT_NEAR(offset->m_Offset.x, 0.0f, 1e-5f);
    }
}

}  // namespace
