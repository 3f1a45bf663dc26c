// A player's racing camera context: its states going live and idle by
// priority with the blend-out list and its upkeep, the lock, the layers and
// shake channels from its parameters, shakes, and the ground-plane history.
#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <memory>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/ImpulseListener.h"
#include "engine/rig/ImpulseSource.h"
#include "engine/rig/VirtualCamera.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RacingCameraContextChangeStateEvent.h"
#include "game/framework/states/MachineContextInitKeys.h"
#include "game/rendering/IRacingCameraTarget.h"
#include "game/rendering/RacingCameraContext.h"
#include "game/rendering/RacingCameraState.h"
#include "game/rendering/eRacingCameraMode.h"
#include "tests/game/rendering/TestRacingCameraTarget.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using namespace Tamsel::Racing;

using TestCameraTarget = EngineTesting::TestRacingCameraTarget;

class RacingCameraContextTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        car = std::make_unique<TestCameraTarget>();
        GameObject* mainNode = GameObject::Create("Main");
        camera = mainNode->AddComponent<Engine::Camera>();
        brain = mainNode->AddComponent<Engine::Rig::CameraBrain>();
        brain->m_DefaultBlend.m_Time = 0.5f;
        shake = GameObject::Create("Shake")->AddComponent<Engine::Rig::ImpulseSource>();
        GameObject* contextNode = GameObject::Create("RacingCameraContext");
        contextNode->SetActive(false);
        context = contextNode->AddComponent<RacingCameraContext>();
        context->SetUseEngineUpdate(false);
        context->SetStartMachineOnInitialize(false);
        normal = AddState(eRacingCameraMode::NORMAL_RACING.Value());
        boost = AddState(eRacingCameraMode::SPEED_BOOST.Value());
        contextNode->SetActive(true);
    }
    RacingCameraState* AddState(const std::string& mode) {
        return EngineTesting::AddTestCameraState<RacingCameraState>(context, mode);
    }
    ParameterDictionary Parameters() {
        using Keys = MachineContextInitKeys::RacingCameraContext;
        ParameterDictionary parameters;
        parameters[std::string(Keys::INIT_MAIN_CAMERA_KEY)] = camera;
        parameters[std::string(Keys::INIT_VIEWRIG_KEY)] = brain;
        parameters[std::string(Keys::INIT_IMPULSE_SOURCE_KEY)] = shake;
        parameters[std::string(Keys::INIT_VEHICLE_COMPONENT)] = static_cast<IRacingCameraTarget*>(car.get());
        return parameters;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            context->UpdateContext(1.0f / 60.0f);
            Frame();
        }
    }

    Engine::Camera* camera = nullptr;
    Engine::Rig::CameraBrain* brain = nullptr;
    Engine::Rig::ImpulseSource* shake = nullptr;
    RacingCameraContext* context = nullptr;
    RacingCameraState* normal = nullptr;
    RacingCameraState* boost = nullptr;
    std::unique_ptr<TestCameraTarget> car;  // made after the engine resets
};

TEST_F(RacingCameraContextTest, LayersAndShakeChannelsComeFromTheParameters) {
    struct Case {
        const char* what;
        std::optional<int> layer, shakeLayer;
        int expectedLayer, expectedMask;
    };
    const Case cases[] = {
        {"player two", 9, 2, 9, 4},
        {"a layer without a shake layer: channel 0", 8, std::nullopt, 8, 1},
        {"no layer: untouched", std::nullopt, 3, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ParameterDictionary parameters = Parameters();
        if (c.layer) parameters["LayerNumber"] = *c.layer;
        if (c.shakeLayer) parameters["ShakeLayerNumber"] = *c.shakeLayer;
        context->Initialize(parameters);
        EXPECT_EQ(boost->m_VirtualCamera.get()->gameObject()->layer(), c.expectedLayer);
        EXPECT_EQ(boost->m_ShakeListeners[0].get()->m_ChannelMask, c.expectedMask);
        EXPECT_EQ(brain->m_WorldUpOverride.get(), car->follow) << "the cameras take the car's up";
        EXPECT_EQ(normal->StateID(), "NORMAL_RACING");
        EXPECT_EQ(normal->LookAt()->gameObject()->name(), "NORMAL_RACING_LookAt");
    }
}

TEST_F(RacingCameraContextTest, StatesGoLiveAndIdleAndThePreviousCameraTracksUntilTheBlendIsOver) {
    context->Initialize(Parameters());
    int announced = 0;
    auto onChange = [&announced](RacingCameraContextChangeStateEvent&) { ++announced; };
    const Utilities::GameEventListener<RacingCameraContextChangeStateEvent>::Handler handler(&announced, onChange);
    Utilities::GameEventDispatcher::AddEventHandler<RacingCameraContextChangeStateEvent>(handler);

    context->SetContextActive(true);
    EXPECT_EQ(normal->m_VirtualCamera.get()->Priority(), 15);
    EXPECT_TRUE(context->StatesInBlending().empty()) << "nothing before the first state";
    Step(40);
    context->SetState(std::string_view("SPEED_BOOST"));
    EXPECT_EQ(normal->m_VirtualCamera.get()->Priority(), 10);
    EXPECT_EQ(boost->m_VirtualCamera.get()->Priority(), 15);
    ASSERT_EQ(context->StatesInBlending().size(), 1u);
    EXPECT_EQ(announced, 2);

    car->ground->setPosition(Vector3(0, 0, 5));
    Step(2);  // blending: the camera left behind still tracks the car
    EXPECT_TRUE(context->IsBlending());
    EXPECT_EQ(normal->LookAtPosition(), Vector3(0, 0, 7));
    EXPECT_TRUE(normal->IsCameraUpdating());
    Step(40);  // the blend is over: it stops updating and the list is empty
    EXPECT_FALSE(normal->IsCameraUpdating());
    EXPECT_TRUE(context->StatesInBlending().empty());

    context->SetState(std::string_view("NORMAL_RACING"));
    EXPECT_EQ(context->StatesInBlending().size(), 1u) << "boost's camera still updates";
    Step(40);
    EXPECT_TRUE(context->StatesInBlending().empty());
    normal->DisableCameraUpdate();
    context->SetState(std::string_view("SPEED_BOOST"));
    EXPECT_TRUE(context->StatesInBlending().empty()) << "a camera that no longer updates is not listed";

    context->SetStateLocked(true);
    context->SetState(std::string_view("NORMAL_RACING"));
    EXPECT_EQ(context->CurrentState(), boost) << "locked";
    context->SetStateLocked(false);
    context->ResetCameraContextOnInitialize();
    EXPECT_TRUE(context->PreviousStateID().empty());

    car->predicts = false;  // no prediction: the look-at stays where it is
    const Vector3 before = boost->LookAtPosition();
    car->ground->setPosition(Vector3(0, 0, 50));
    Step(1);
    EXPECT_EQ(boost->LookAtPosition(), before);
    Utilities::GameEventDispatcher::RemoveEventHandler<RacingCameraContextChangeStateEvent>(handler);
    context->Cleanup();
}

TEST_F(RacingCameraContextTest, ShakesLastTheirCustomTimeOrTheDefault) {
    context->Initialize(Parameters());
    struct Case {
        float duration, sustain;
    };
    for (const Case& c : {Case{2.0f, 2.0f}, Case{0.0f, 0.6f}, Case{-1.0f, 0.6f}}) {
        context->TriggerCameraShake(Vector3(1, 0, 0), c.duration);
        EXPECT_FLOAT_EQ(shake->m_ImpulseDefinition.m_TimeEnvelope.m_SustainTime, c.sustain) << c.duration;
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    context->TriggerCameraShake(Vector3(nan, 0, 0), 1.0f);  // the source's default velocity; no NaN reaches it
    EXPECT_FLOAT_EQ(shake->m_ImpulseDefinition.m_TimeEnvelope.m_SustainTime, 1.0f);
}

TEST_F(RacingCameraContextTest, GroundPlanesTraceTheRoadBehindTheCar) {
    context->Initialize(Parameters());
    context->AddOnGroundPlane();
    EXPECT_TRUE(context->m_HasMoved);
    ASSERT_EQ(context->AvoidancePlanes().size(), 1u);
    EXPECT_EQ(context->AvoidancePlanes()[0].normal, Vector3::up);

    car->ground->setPosition(Vector3(0.09f, 0, 0));  // under 0.1 m: no new plane
    context->AddOnGroundPlane();
    EXPECT_FALSE(context->m_HasMoved);
    EXPECT_EQ(context->AvoidancePlanes().size(), 1u);

    car->velocity = -2.0f;  // reversing: moved, but no plane
    car->ground->setPosition(Vector3(1, 0, 0));
    context->AddOnGroundPlane();
    EXPECT_TRUE(context->m_HasMoved);
    EXPECT_EQ(context->AvoidancePlanes().size(), 1u);

    car->velocity = 10.0f;
    for (int i = 1; i <= 101; ++i) {
        car->ground->setPosition(Vector3(0, 1, static_cast<float>(i)));
        context->AddOnGroundPlane();
    }
    ASSERT_EQ(context->AvoidancePlanes().size(), 100u);
    EXPECT_EQ(context->PlaneCenters().front(), Vector3(0, 1, 2)) << "the oldest ones pushed out";
    EXPECT_FLOAT_EQ(context->AvoidancePlanes().back().distance, -1.0f);
    context->ResetRacingCam();
    EXPECT_TRUE(context->AvoidancePlanes().empty());
    EXPECT_FALSE(context->m_HasMoved);
}

}  // namespace
