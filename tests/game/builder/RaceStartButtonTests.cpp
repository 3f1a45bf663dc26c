// The race button's gauge: it rises at one full gauge per second, turns the
// button ready only once full, drops back to unready at once, and clamps.
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/builder/RaceStartButtonController.h"
#include "game/framework/services/RacingServices.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;

// Drives a race button built by hand from a gauge, a button and a controller, with the race
// service behind them. A valid race sets the gauge rising as frames pass, and the controller
// enables the button when the gauge is full. The ratio calls on the controller then move the
// target by hand. The service is registered before the controller is initialized, and the
// controller is cleaned up before the service goes away.
class RaceStartButtonTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        race = std::make_shared<RaceConfigurationManager>();
        RacingServices::Set(race);
        Engine::GameObject* root = Engine::GameObject::Create("RaceButton");
        button = root->AddComponent<Tamsel::UI::UIButton>();
        auto* fill = Engine::GameObject::Create("Fill", root->transform())->AddComponent<Engine::MeshRenderer>();
        fill->setSharedMaterial(std::make_shared<Engine::Material>("Rallux/Surface"));
        indicator = fill->gameObject()->AddComponent<TrackLengthIndicator>();
        indicator->SetFillMeterRenderer(fill);
        controller = root->AddComponent<RaceStartButtonController>();
        controller->SetParts(indicator, button);
        controller->Initialize();
    }
    void TearDown() override {
        controller->CleanUp();
        RacingServices::Remove<RaceConfigurationManager>();
        EngineTest::TearDown();
    }
    std::shared_ptr<RaceConfigurationManager> race;
    Tamsel::UI::UIButton* button = nullptr;
    TrackLengthIndicator* indicator = nullptr;
    RaceStartButtonController* controller = nullptr;
};

TEST_F(RaceStartButtonTest, AValidTrackFillsTheGaugeInASecondAndOnlyThenReadiesTheButton) {
    EXPECT_FALSE(button->IsEnabled);
    // The flag is set before the event is raised, so a listener that reads it during the event
    // already sees a valid race.
    race->SetRaceValid(true);
    race->OnRaceConfigurationUpdated().Invoke();
    Frames(30);
    EXPECT_GT(indicator->CurrentRatio(), 0.0f);
    EXPECT_LT(indicator->CurrentRatio(), 1.0f);
    EXPECT_FALSE(controller->IsReady());
    EXPECT_FALSE(button->IsEnabled) << "not pressable while the gauge rises";
    EXPECT_GT(controller->CurrentGlowRatio(), 0.9f) << "the glow fades in while it rises";
    // The two waits add up to 62 frames. At 60 frames a second that is just past the one second a
    // full gauge takes, while the first 30 stop halfway.
    Frames(32);
    EXPECT_FLOAT_EQ(indicator->CurrentRatio(), 1.0f);
    EXPECT_TRUE(controller->IsReady());
    EXPECT_TRUE(button->IsEnabled);
    Frames(30);
    EXPECT_NEAR(button->transform()->localScale().x, 1.15f, 1e-3f) << "the ready look rests larger";

    // A shorter path after a full gauge turns it unready at once, then lowers it.
    controller->DecreaseRatio(0.6f);
    EXPECT_FALSE(controller->IsReady());
    EXPECT_FALSE(button->IsEnabled);
    // Going from 1.0 down to 0.6 at one gauge per second takes 0.4 s, or 24 frames at 60 a second,
    // so 40 frames leave room for the scale and glow to settle too.
    Frames(40);
    EXPECT_FLOAT_EQ(indicator->CurrentRatio(), 0.6f);
    EXPECT_NEAR(button->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_LT(controller->CurrentGlowRatio(), 0.01f);

    // A lower target while still rising only retargets.
    controller->IncreaseRatio(0.9f);
    // Five frames at 60 a second lift the gauge from 0.6 to about 0.68, still short of 0.9, so the
    // next call meets a running rise.
    Frames(5);
    controller->DecreaseRatio(0.7f);
    // Finishing the tweens at once shows the final target without waiting: 0.7, with nothing left
    // of the earlier 0.9.
    controller->CompleteAllTweens();
    EXPECT_FLOAT_EQ(indicator->CurrentRatio(), 0.7f);
    EXPECT_FALSE(controller->IsReady());
}

TEST_F(RaceStartButtonTest, TheGaugeClampsItsRatio) {
    for (auto [given, shown] : {std::pair{-0.5f, 0.0f}, std::pair{0.4f, 0.4f}, std::pair{1.7f, 1.0f}}) {
        indicator->SetRatio(given);
        EXPECT_FLOAT_EQ(indicator->CurrentRatio(), shown) << given;
    }
}

}  // namespace
