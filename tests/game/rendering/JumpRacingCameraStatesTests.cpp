// The jump cameras: the follow point by the flight's direction, the look
// point swinging beyond the landing, the double-jump camera, the landing
// camera's shake and its return to the normal camera in race time, and the
// anticipation camera taking over the normal camera's clipping state.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/ImpulseSource.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/rendering/JumpAnticipationRacingCameraState.h"
#include "game/rendering/JumpLandingRacingCameraState.h"
#include "game/rendering/JumpRacingCameraState.h"
#include "game/rendering/NormalRacingCameraState.h"
#include "game/rendering/RacingCameraContext.h"
#include "game/rendering/TRCameraOffsetExtension.h"
#include "tests/game/rendering/TestRacingCameraTarget.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using namespace Tamsel::Racing;

// Builds a context with the normal, anticipation, jump and landing states, each with its own
// virtual camera and offset extension, and leaves it active at the end of SetUp. The tests move
// the test car's transforms and velocity, step whole frames and read back what the states made of
// them. States are chosen by name, while the return from landing to normal must happen through the
// landing's own timer.
class JumpRacingCameraStatesTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        car = std::make_unique<EngineTesting::TestRacingCameraTarget>();
        GameObject* main = GameObject::Create("Main");
        main->AddComponent<Engine::Camera>();
        brain = main->AddComponent<Engine::Rig::CameraBrain>();
        shake = GameObject::Create("Shake")->AddComponent<Engine::Rig::ImpulseSource>();
        GameObject* contextNode = GameObject::Create("Context");
        // The states and their extensions are added while the node is off, so they are complete
        // when it is switched on below.
        contextNode->SetActive(false);
        context = contextNode->AddComponent<RacingCameraContext>();
        context->SetUseEngineUpdate(false);
        context->SetStartMachineOnInitialize(false);
        normal = AddState<NormalRacingCameraState>("NORMAL_RACING");
        anticipation = AddState<JumpAnticipationRacingCameraState>("JUMP_ANTICIPATION");
        jump = AddState<JumpRacingCameraState>("JUMP");
        // A second virtual camera under the jump state, beside the one that each state gets; the
        // two trade priorities on a double jump.
        jump->m_DoubleJumpCam =
            GameObject::Create("DoubleJump", jump->transform())->AddComponent<Engine::Rig::VirtualCamera>();
        landing = AddState<JumpLandingRacingCameraState>("JUMP_LANDING");
        contextNode->SetActive(true);
        ParameterDictionary parameters;
        parameters["ViewRig"] = brain;
        parameters["ImpulseSource"] = shake;
        parameters["VehicleComponent"] = static_cast<IRacingCameraTarget*>(car.get());
        context->Initialize(parameters);
        context->SetContextActive(true);
    }
    void TearDown() override {
        context->Cleanup();
        // The pause manager is one instance for the whole process. Resuming here keeps a pause
        // made in one test from stopping timers in the next.
        Tamsel::Pausing::PauseManager::Instance().Resume();
        car.reset();
        EngineTest::TearDown();
    }
    // Adds a state of the given type and an offset extension on its virtual camera's object. It
    // must run while the context node is inactive, as SetUp does, so that the state never wakes
    // without its extension.
    template <typename State>
    State* AddState(const std::string& mode) {
        State* state = EngineTesting::AddTestCameraState<State>(context, mode);
        // The word template before AddComponent is required, because the type of the expression
        // depends on State and the compiler would otherwise read the bracket as a less-than sign.
        state->m_CameraOffsetExtension =
            state->m_VirtualCamera.get()->gameObject()->template AddComponent<Cameras::TRCameraOffsetExtension>();
        return state;
    }
    // Counts frames, not seconds: 60 frames make one second of context time.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            context->UpdateContext(1.0f / 60.0f);
            Frame();
        }
    }
    std::string Current() const { return context->CurrentState()->StateID(); }

    std::unique_ptr<EngineTesting::TestRacingCameraTarget> car;
    Engine::Rig::CameraBrain* brain = nullptr;
    Engine::Rig::ImpulseSource* shake = nullptr;
    RacingCameraContext* context = nullptr;
    NormalRacingCameraState* normal = nullptr;
    JumpAnticipationRacingCameraState* anticipation = nullptr;
    JumpRacingCameraState* jump = nullptr;
    JumpLandingRacingCameraState* landing = nullptr;
};

TEST_F(JumpRacingCameraStatesTest, TheFollowPointGoesBehindOnlyForAFlightAgainstTheCarsFacing) {
    context->SetState(std::string_view("JUMP"));
    struct Case {
        const char* what;
        Vector3 velocity;
        bool behind;
    };
    // The sign of the velocity along the car's facing, +z here, decides: (0, 3, 10) gives 10 and
    // (1, 0, -10) gives -10. Only a negative product picks the point behind, so the 0 of the
    // sideways flight stays in front. The last case shows that the choice is made anew each frame
    // and does not stick.
    const Case cases[] = {
        {"along the facing", Vector3(0, 3, 10), false},
        {"sideways: the product is exactly 0", Vector3(10, -2, 0), false},
        {"against the facing", Vector3(1, 0, -10), true},
        {"forward again", Vector3(0, 0, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        car->simulationVelocity = c.velocity;
        Step();
        EXPECT_EQ(jump->m_VirtualCamera.get()->Follow(), c.behind ? car->backwardsFollow : car->follow);
    }
}

TEST_F(JumpRacingCameraStatesTest, TheLookPointSwingsBeyondTheLandingAsTheCarClosesIn) {
    car->follow->setPosition(Vector3(0, 0, 0));
    car->ground->setPosition(Vector3(0, 0, 8));  // the landing predicted 2 ahead: (0, 0, 10)
    context->SetState(std::string_view("JUMP"));
    car->simulationVelocity = Vector3(0, 0, 10);
    Step();
    // From the follow point at the origin to the landing at z 10. This starting distance is what
    // later positions are measured against.
    EXPECT_FLOAT_EQ(jump->JumpDistance(), 10.0f);
    EXPECT_EQ(jump->LookAtPosition(), Vector3(0, 0, 10)) << "looks straight at a new landing";
    // The height of 2 must not count. On the ground 5 of 10 units are left, so the look point lies
    // 2 * (1 - 5 / 10) = 1 beyond the landing. With height included the distance would be about
    // 5.39 and the point would end near 10.92.
    car->follow->setPosition(Vector3(0, 2, 5));
    Step();
    EXPECT_NEAR(jump->LookAtPosition().z, 11.0f, 1e-4f) << "half way: one unit beyond";
    car->follow->setPosition(Vector3(0, 0, 10));
    Step();
    EXPECT_NEAR(jump->LookAtPosition().z, 12.0f, 1e-4f) << "at the landing: two beyond";

    // Leaving and entering again makes the state measure a new jump; otherwise the starting
    // distance of 10 would remain.
    context->SetState(std::string_view("NORMAL_RACING"));
    // The share of the way left would be 0 / 0 here, which is not a number and would spread into
    // the camera's pose. The look point has to be the landing itself.
    car->follow->setPosition(Vector3(0, 0, 10));  // starting right on the landing: a distance of 0
    context->SetState(std::string_view("JUMP"));
    Step();
    const Vector3 look = jump->LookAtPosition();
    EXPECT_FALSE(std::isnan(look.x) || std::isnan(look.y) || std::isnan(look.z));
    EXPECT_EQ(look, Vector3(0, 0, 10));
}

TEST_F(JumpRacingCameraStatesTest, ADoubleJumpBringsInItsCameraUntilTheJumpEnds) {
    context->SetState(std::string_view("JUMP"));
    Engine::Rig::VirtualCamera* doubleJump = jump->m_DoubleJumpCam.get();
    EXPECT_EQ(doubleJump->Priority(), 10);
    // Called directly, with no jump simulated. The two cameras swap 15 and 10, and both follow the
    // same target, so the change of camera does not change what is tracked.
    jump->OnDoubleJump();
    EXPECT_EQ(doubleJump->Priority(), 15);
    EXPECT_EQ(jump->m_VirtualCamera.get()->Priority(), 10);
    EXPECT_EQ(doubleJump->Follow(), jump->m_VirtualCamera.get()->Follow());
    // Leaving the jump must drop the extra camera to 10, or it would go on competing with the
    // landing's camera.
    context->SetState(std::string_view("JUMP_LANDING"));
    EXPECT_EQ(doubleJump->Priority(), 10);
}

TEST_F(JumpRacingCameraStatesTest, TheLandingShakesAndHandsBackAfterASecondOfRaceTime) {
    context->SetState(std::string_view("JUMP_LANDING"));
    // Stops the test if there was no impulse, since back() on an empty list is undefined. One
    // impulse also means that entering the state shakes once, not every frame.
    ASSERT_EQ(shake->ImpulseCount(), 1u);
    EXPECT_EQ(shake->Impulses().back().velocity, Vector3(0, -25, 0));
    EXPECT_FLOAT_EQ(shake->m_ImpulseDefinition.m_TimeEnvelope.m_SustainTime, 0.01f);
    Tamsel::Pausing::PauseManager::Instance().Pause();
    // Two seconds of updates, twice the landing's time, all while paused.
    Step(120);
    EXPECT_EQ(Current(), "JUMP_LANDING") << "the pause stops its timer";
    Tamsel::Pausing::PauseManager::Instance().Resume();
    // 59 frames are just under a second and two more make 61, just over it. The frame on either
    // side leaves room for rounding in the summed frame times.
    Step(59);
    EXPECT_EQ(Current(), "JUMP_LANDING");
    Step(2);
    EXPECT_EQ(Current(), "NORMAL_RACING");
}

TEST_F(JumpRacingCameraStatesTest, TheAnticipationTakesOverTheNormalCamerasClippingState) {
    car->ground->setPosition(Vector3(0, 0, 0));
    // Only 0.1 above the ground point, close enough for the normal camera to find a clipping plane
    // and lift itself. No state is set first, because the normal camera already runs after SetUp.
    normal->m_VirtualCamera.get()->transform()->setPosition(Vector3(0, 0.1f, 0.1f));
    Step(30);
    // These preconditions give the test its meaning: without a found plane and a raised offset,
    // two untouched states would compare equal as well.
    ASSERT_EQ(normal->FoundPlaneIndex(), 0);
    const Vector3 offset = normal->CameraOffset()->m_Offset;
    ASSERT_GT(offset.y, 0.0f);
    // No frame is stepped after this, so the plane and the offset must be taken over on entry and
    // cannot have been found again by the anticipation camera.
    context->SetState(std::string_view("JUMP_ANTICIPATION"));
    EXPECT_EQ(anticipation->FoundPlaneIndex(), 0);
    EXPECT_EQ(anticipation->CameraOffset()->m_Offset, offset);
}

}  // namespace
