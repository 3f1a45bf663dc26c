// The marketing camera: its buttons only with the preference on, the static
// and car poses stepped through, the context locked while it runs, and the
// car taken out of autopilot when it ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/rendering/MarketingCameraData.h"
#include "game/rendering/MarketingRacingCameraState.h"
#include "game/rendering/RacingCameraContext.h"
#include "tests/game/rendering/TestRacingCameraTarget.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;
using namespace Tamsel::Racing;

// Builds a context with two plain states and the marketing state, whose three buttons and two
// virtual cameras are created here. The tests work mostly by firing the buttons' responses and
// then reading the current state, the cameras' priorities and the pose index. The preference is a
// parameter of Start, so each test must call Start itself before using any other member.
class MarketingRacingCameraStateTest : public EngineTesting::EngineTest {
protected:
    void Start(bool preference) {
        // Written before the marketing state is created, so the state finds the value whenever it
        // reads it.
        Engine::PlayerPrefs::SetInt(MarketingRacingCameraState::MARKETING_CAMERA_PREFERENCE, preference ? 1 : 0);
        car = std::make_unique<EngineTesting::TestRacingCameraTarget>();
        GameObject* contextNode = GameObject::Create("Context");
        contextNode->SetActive(false);
        context = contextNode->AddComponent<RacingCameraContext>();
        context->SetUseEngineUpdate(false);
        context->SetStartMachineOnInitialize(false);
        EngineTesting::AddTestCameraState<RacingCameraState>(context, "NORMAL_RACING");
        EngineTesting::AddTestCameraState<RacingCameraState>(context, "JUMP");
        marketing = EngineTesting::AddTestCameraState<MarketingRacingCameraState>(context, "MARKETING");
        marketing->m_StaticCamera =
            GameObject::Create("Static", marketing->transform())->AddComponent<Engine::Rig::VirtualCamera>();
        auto data = std::make_shared<MarketingCameraData>();
        // Every pose has its own position and last number, so a check can tell which one is in
        // use. That last number is the field of view: the 70 of the first car pose is read back
        // from the lens.
        data->m_StaticData = {{{1, 2, 3}, {}, 40}, {{4, 5, 6}, {}, 50}};
        data->m_CarData = {{{0, 1, -2}, {}, 70}, {{1, 0, 0}, {}, 75}};
        marketing->m_CameraData = data;
        // Goes through the addresses of the three button references, so that each one is filled in
        // place with a button of its own.
        for (auto* button : {&marketing->m_ToggleStateButton, &marketing->m_ToggleStaticCameraButton,
                             &marketing->m_ToggleCarCameraButton})
            *button = GameObject::Create("Button", marketing->transform())->AddComponent<Tamsel::UI::UIButton>();
        contextNode->SetActive(true);
        ParameterDictionary parameters;
        parameters["VehicleComponent"] = static_cast<IRacingCameraTarget*>(car.get());
        context->Initialize(parameters);
        // This is the state that the toggle button returns to when the marketing camera is
        // switched off.
        marketing->SetNextStateReference(context->GetState("NORMAL_RACING"));
        context->SetContextActive(true);
    }
    void TearDown() override {
        // The context is still null if a test ended without calling Start.
        if (context != nullptr) context->Cleanup();
        // Preferences are shared between tests, so the value has to go or the next one could start
        // with it.
        Engine::PlayerPrefs::DeleteAll();
        car.reset();
        EngineTest::TearDown();
    }
    // Fires the response directly, with no pointer input or interface layout involved.
    void Press(const Engine::Ref<Tamsel::UI::UIButton>& button) { button.get()->ButtonFiredResponse.Invoke(); }
    std::string Current() const { return context->CurrentState()->StateID(); }
    Vector3 StaticPosition() const { return marketing->m_StaticCamera.get()->transform()->position(); }

    std::unique_ptr<EngineTesting::TestRacingCameraTarget> car;
    RacingCameraContext* context = nullptr;
    MarketingRacingCameraState* marketing = nullptr;
};

TEST_F(MarketingRacingCameraStateTest, TheStaticButtonStepsThroughThePosesAndTheCarButtonKeepsItsIndex) {
    Start(true);
    Press(marketing->m_ToggleStaticCameraButton);
    EXPECT_EQ(StaticPosition(), Vector3::zero) << "ignored while the state is off";
    // Entering the state shows the first static pose at once, with the static camera at the
    // winning priority.
    Press(marketing->m_ToggleStateButton);
    ASSERT_EQ(Current(), "MARKETING");
    EXPECT_EQ(StaticPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(marketing->m_StaticCamera.get()->Priority(), 15);
    Press(marketing->m_ToggleStaticCameraButton);
    EXPECT_EQ(StaticPosition(), Vector3(4, 5, 6));
    // With two poses the index goes 0, 1 and back to 0.
    Press(marketing->m_ToggleStaticCameraButton);
    EXPECT_EQ(StaticPosition(), Vector3(1, 2, 3)) << "round to the first";
    // The first press only changes from static to car poses and shows index 0; the second press is
    // the one that moves on to index 1.
    Press(marketing->m_ToggleCarCameraButton);
    EXPECT_EQ(marketing->CurrentCarCameraIndex(), 0) << "switching to car poses does not advance";
    EXPECT_EQ(marketing->m_VirtualCamera.get()->Priority(), 15);
    EXPECT_FLOAT_EQ(marketing->m_VirtualCamera.get()->m_Lens.FieldOfView, 70.0f);
    Press(marketing->m_ToggleCarCameraButton);
    EXPECT_EQ(marketing->CurrentCarCameraIndex(), 1);
}

TEST_F(MarketingRacingCameraStateTest, WhileItRunsNoOtherModeTakesOverAndItsEndLeavesAutopilot) {
    Start(true);
    Press(marketing->m_ToggleStateButton);
    // The request is refused, not queued: after the marketing camera ends, the context is in
    // NORMAL_RACING and not in JUMP.
    context->SetState(std::string_view("JUMP"));
    EXPECT_EQ(Current(), "MARKETING") << "a jump leaves the camera unchanged";
    // The state's own button must get past the lock that has just refused JUMP, or the camera
    // could not be left.
    Press(marketing->m_ToggleStateButton);
    EXPECT_EQ(Current(), "NORMAL_RACING");
    // Exactly one call on leaving. Both cameras go back to 10, although only the static one was
    // shown.
    EXPECT_EQ(car->leftAutopilot, 1);
    EXPECT_EQ(marketing->m_StaticCamera.get()->Priority(), 10);
    EXPECT_EQ(marketing->m_VirtualCamera.get()->Priority(), 10);
}

TEST_F(MarketingRacingCameraStateTest, WithThePreferenceOffTheButtonsDoNothing) {
    Start(false);
    Press(marketing->m_ToggleStateButton);
    EXPECT_EQ(Current(), "NORMAL_RACING");
    // The preference guards the buttons alone; a direct SetState is not affected by it.
    context->SetState(std::string_view("MARKETING"));
    EXPECT_EQ(Current(), "MARKETING") << "code can still enter it";
}

}  // namespace
