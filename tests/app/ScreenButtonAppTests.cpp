// Buttons of the screens a returning player reaches, tapped through the app:
// once the screen is open and still, a finger taps the named button where the
// interface camera shows it, and the flow lands on the screen it leads to. A
// back button lands on the screen the player came from instead of leaving no
// view open (a black screen); the two-player "?" opens its explainer.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/GameObject.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "tests/app/DriverStep.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/TestPaths.h"

// Test-local names in a namespace of their own (the test programs are unity builds).
namespace ScreenButtonApp {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr long kSettle = 60;    // frames the open screen is left to come in before the tap
constexpr long kFrames = 1500;  // start-up, the screen, the tap and the screen behind it

constexpr Tamsel::Racing::RunExitCode kGoOn = Tamsel::Racing::RunExitCode::Ok;

struct Case {
    const char* view;     // the screen opened (--scene)
    const char* button;   // the button tapped
    const char* landsOn;  // the screen it leads to
};

/// Taps the open screen's button once it is still, then notes where the flow settles.
struct ButtonTap {
    std::string view;
    std::string button;
    long next = 0;
    bool tapped = false;
    std::string landed;  // the top view once the flow is idle after the tap

    Tamsel::Racing::RunExitCode AfterFrame(long frame) {
        using ScreenFingers::FlowIdle;
        using ScreenFingers::TopViewKey;
        if (frame < next || !landed.empty()) return kGoOn;
        if (!tapped) {
            if (TopViewKey() != view || !FlowIdle() || !ScreenFingers::TouchesHandled()) return kGoOn;
            if (next == 0) {
                next = frame + kSettle;
                return kGoOn;
            }
            for (auto* candidate : Engine::FindObjectsOfType<Tamsel::UI::UIButton>())
                if (candidate->gameObject()->name() == button && candidate->gameObject()->activeInHierarchy() &&
                    candidate->IsEnabled) {
                    next = frame + ScreenFingers::TapObject(ScreenFingers::GuiCamera(), candidate->transform()) + 5;
                    tapped = true;
                    break;
                }
            return kGoOn;
        }
        if (FlowIdle() && TopViewKey() != view) landed = TopViewKey().empty() ? "(none)" : TopViewKey();
        return kGoOn;
    }
};

class ScreenButtonAppTest : public EngineTesting::EngineTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ScreenButtonAppTest, TheButtonLeadsToItsScreen) {
    Tamsel::Racing::RunnerOptions options;
    options.dataDir = dataDir().string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.scene = GetParam().view;
    options.frames = kFrames;
    auto driver = std::make_shared<ButtonTap>();
    driver->view = GetParam().view;
    driver->button = GetParam().button;
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {AppTesting::DriverStep(driver)}, summary), 0) << summary;
    ASSERT_TRUE(driver->tapped) << "the open screen showed the button\n" << summary;
    EXPECT_EQ(driver->landed, GetParam().landsOn) << summary;
    EXPECT_EQ(summary.find("left no view open"), std::string::npos) << summary;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenButtonAppTest,
    ::testing::Values(Case{"GARAGE", "BackButton", "RX_MAIN_MENU"}, Case{"CAR_SELECTION", "BackButton", "RX_MAIN_MENU"},
                      Case{"CAR_SELECTION_MULTIPLAYER", "BackButton", "RX_MAIN_MENU"},
                      Case{"RACE_CHALLENGE_CAR_SELECTION_SCENE", "BackButton", "CHALLENGE_ZONE"},
                      Case{"COMMUNITY_CAR_SELECTION", "BackButton", "COMMUNITY_STADIUM"},
                      Case{"COMMUNITY_CAR_SELECTION_MULTIPLAYER", "BackButton", "COMMUNITY_STADIUM"},
                      Case{"ENDLESS_RUNNER_CAR_SELECTION_SCENE", "BackButton", "CHALLENGE_ZONE"},
                      Case{"MONSTER_TRUCK_CAR_SELECTION", "BackButton", "CHALLENGE_ZONE"},
                      Case{"CAR_SELECTION_MULTIPLAYER", "MultiplayerHelpButton", "MULTIPLAYER_ONBOARDING_POPUP"},
                      Case{"COMMUNITY_CAR_SELECTION_MULTIPLAYER", "MultiplayerHelpButton",
                           "MULTIPLAYER_ONBOARDING_POPUP"}),
    [](const auto& info) { return std::string(info.param.view) + "_" + info.param.button; });

}  // namespace ScreenButtonApp
