// The device-tier check as the flow opens it: its scene's tier manager
// wakes and outlives the scene; a device whose tier is known goes on home,
// one whose tier must be measured asks for the benchmark behind the scene's
// benchmark loading screen, is measured in the benchmark scene and goes home. The low-storage notice, another boot-time
// screen, closes or quits on confirm.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/content/ContentCheck.h"
#include "engine/physics/Physics.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/CrossPromoTypes.h"
#include "framework/crosspromo/drawer/DrawerTypes.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/loading/LoadingScreen.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/racing/mode/MemoryWarningPopupView.h"
#include "game/racing/mode/TierInitializationView.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/TierMatrix.h"
#include "game/stage/BenchmarkModeContext.h"
#include "game/stage/GameStageTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

// Where the way home stops in this program: the landing page of the maker's
// other apps, whose drawer is not loaded here, waits for its play button.
constexpr const char* kHome = "LANDING_PAGE";

class TierCheckFlowTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameStageTypes();
        Tamsel::Network::RegisterCrossPromoTypes();  // the ad warning and the intro ad on the way home
        Tamsel::CrossPromo::RegisterDrawerTypes();   // and the landing page after them
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
    }
    FlowManager& OpenTierCheck() {
        FlowManager& flow = *FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "TIER_INITIALIZATION");
        flow.Launch();
        for (int frame = 0; frame < 60 && (flow.CurrentView() == nullptr || flow.CurrentView()->Key() != kHome);
             ++frame)
            Frame();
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
    EXPECT_EQ(flow.CurrentView()->Key(), kHome);
    EXPECT_FALSE(Tiers::TierManager::IsInstanceNull()) << "the manager outlives its scene";
    EXPECT_FALSE(Tiers::TierManager::BenchmarkRequired());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "does not have any performance scores!"));
    // An ad moment, with ads off as shipped, reports its refusal to the ad console.
    std::size_t errors = 0;
    for (const auto& entry : log->Entries())
        errors +=
            entry.type == Engine::LogType::Error && entry.message.find("AdvertisementConsole") == std::string::npos;
    EXPECT_EQ(errors, 1u) << "only the unlisted device model";
}

TEST_F(TierCheckFlowTest, AnUnmeasuredTierIsMeasuredInTheBenchmarkSceneThenGoesHome) {
    Engine::ScopedLogCapture log;
    FlowManager& flow = *FlowManager::Instance();
    flow.Initialize("XML/Flow", "", "TIER_INITIALIZATION");
    flow.Launch();
    ASSERT_TRUE(Tiers::TierManager::IsInstanceNull() || Tiers::TierManager::BenchmarkRequired());

    // The check asks for the benchmark in the frame it opens in; the views that follow are watched.
    std::vector<std::string> views;
    bool sampledWithTheTrayOpen = false;
    for (int frame = 0; frame < 900 && (views.empty() || views.back() != kHome); ++frame) {
        Frame();
        const Tamsel::Flow::View* current = flow.CurrentView();
        if (current == nullptr) continue;
        if (views.empty() || views.back() != current->Key()) views.emplace_back(current->Key());
        const auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
        if (const auto* benchmark = wrapper != nullptr ? wrapper->GetGameSceneContext<BenchmarkModeContext>() : nullptr)
            if (dynamic_cast<const BenchmarkSampleFramerateState*>(benchmark->CurrentState()) != nullptr) {
                const GridTrayController* trays = benchmark->GetGridTrayController();
                const GridTray* tray = trays != nullptr ? trays->GetGridTray() : nullptr;
                sampledWithTheTrayOpen = tray != nullptr && tray->CurrentStatus() == EliteUIPanel::ePanelStatus::SHOWN;
            }
    }

    Frames(10);  // the benchmark scene has gone
    // Home through the ad warning (and the intro ad, which goes on within the frame it opens in), both passed
    // at once with ads off, to the landing page.
    ASSERT_GE(views.size(), 3u);
    EXPECT_EQ(views.front(), "BENCHMARK_SCENE");
    EXPECT_EQ(views[1], "ADVERTISEMENT_WARNING");
    EXPECT_EQ(views.back(), kHome);
    EXPECT_TRUE(sampledWithTheTrayOpen) << "the frames are sampled with the epic-pieces tray open";
    EXPECT_FALSE(Tiers::TierManager::BenchmarkRequired()) << "measured once";
    // The headless frame holds every level's target: the highest level passed and is kept.
    EXPECT_EQ(Tamsel::Saving::SaveManager::Instance()->Load(Tiers::TierMatrixBenchmark::BENCHMARK_LEVEL_SAVE_KEY, -1),
              Tiers::TierManager::NumBenchmarkLevels() - 1);
    // Over the whole run, the leaving benchmark scene included: its grid objects are cleaned up before they go.
    // An ad moment, with ads off as shipped, reports its refusal to the ad console.
    std::size_t errors = 0;
    for (const auto& entry : log->Entries())
        errors +=
            entry.type == Engine::LogType::Error && entry.message.find("AdvertisementConsole") == std::string::npos;
    EXPECT_EQ(errors, 1u) << "only the unlisted device model";
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "destroyed without being cleaned up"));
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
