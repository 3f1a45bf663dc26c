// The device-tier check as the flow opens it: its scene's tier manager
// wakes and outlives the scene; a device whose tier is known goes on home,
// one whose tier must be measured asks for the benchmark behind the scene's
// benchmark loading screen. The low-storage notice, another boot-time
// screen, closes or quits on confirm.
#include <gtest/gtest.h>

#include <any>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/content/ContentCheck.h"
#include "engine/physics/Physics.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/loading/LoadingScreen.h"
#include "game/racing/mode/MemoryWarningPopupView.h"
#include "game/racing/mode/TierInitializationView.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/TierMatrix.h"
#include "game/stage/GameStageTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

class TierCheckFlowTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
    }
    FlowManager& OpenTierCheck() {
        FlowManager& flow = *FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "TIER_INITIALIZATION");
        flow.Launch();
        Frames(10);
        return flow;
    }
};

TEST_F(TierCheckFlowTest, TheTierCheckSceneReadsCleanly) {
    const Engine::ContentReport report = Engine::ContentCheck::CheckDocument("Scenes/TierInitialization");
    EXPECT_TRUE(report.ok()) << report.ToString();
}

TEST_F(TierCheckFlowTest, AKnownTierGoesOnHome) {
    Tamsel::Saving::SaveManager::Instance()->Save(Tiers::TierMatrixBenchmark::HAS_COMPLETED_BENCHMARK_SAVE_KEY, true);
    Engine::ScopedLogCapture log;
    FlowManager& flow = OpenTierCheck();
    ASSERT_NE(flow.CurrentView(), nullptr);
    EXPECT_EQ(flow.CurrentView()->Key(), "RX_MAIN_MENU");
    EXPECT_FALSE(Tiers::TierManager::IsInstanceNull()) << "the manager outlives its scene";
    EXPECT_FALSE(Tiers::TierManager::BenchmarkRequired());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "does not have any performance scores!"));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u) << "only the unlisted device model";
}

TEST_F(TierCheckFlowTest, AnUnmeasuredTierAsksForTheBenchmarkBehindItsLoadingScreen) {
    FlowManager& flow = OpenTierCheck();
    auto* view = dynamic_cast<TierInitializationView*>(flow.CurrentView());
    ASSERT_NE(view, nullptr) << "no benchmark scene to go to: the check stays";
    EXPECT_TRUE(Tiers::TierManager::BenchmarkRequired());
    EXPECT_EQ(view->RequestedAction(), "GO_TO_BENCHMARKING");
    const auto passed = view->RequestedParameters().find(TierInitializationView::CUSTOM_LOADING_SCREEN);
    ASSERT_NE(passed, view->RequestedParameters().end());
    auto* screen = std::any_cast<Tamsel::Flow::LoadingScreens::LoadingScreen*>(passed->second);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameObject()->name(), "BenchmarkLoadingScreen");
}

}  // namespace

namespace {

// The low-storage notice over the main menu: confirming closes it, or quits
// the app when the change that opened it asked so.
TEST_F(TierCheckFlowTest, TheMemoryNoticeClosesOnConfirmOrQuitsWhenAsked) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit on confirm" : "close on confirm");
        FlowManager& flow = *FlowManager::Instance();
        if (flow.CurrentView() == nullptr) {
            flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
            flow.Launch();
            Frames(5);
        }
        Tamsel::Flow::ParameterDictionary parameters;
        if (quit)
            parameters.emplace(std::string(MemoryWarningPopupView::QUIT_APPLICATION_ON_CONFIRM_KEY), std::any(true));
        flow.TriggerAction("GO_TO_MEMORY_WARNING_POPUP", parameters);
        Frames(5);
        auto* notice = dynamic_cast<MemoryWarningPopupView*>(flow.CurrentView());
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->QuitsOnConfirm(), quit);
        notice->OnConfirm();
        Frames(5);
        EXPECT_EQ(Engine::Application::quitRequested(), quit);
        if (!quit) {
            ASSERT_NE(flow.CurrentView(), nullptr);
            EXPECT_EQ(flow.CurrentView()->Key(), "RX_MAIN_MENU") << "the notice closed itself";
        }
    }
}

}  // namespace
