// The device-tier check screen: it keeps the scene's tier manager across
// scene loads, wakes it, and asks for the benchmark only while it is required.
#include <any>
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/loading/LoadingScreen.h"
#include "game/racing/RacingTypes.h"
#include "game/racing/mode/TierInitializationView.h"
#include "game/rendering/TierManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Racing::TierInitializationView;
using Tamsel::Racing::Tiers::TierManager;
using Tamsel::Racing::Tiers::TierMatrix;
using Tamsel::Racing::Tiers::TierMatrixBenchmark;

// Runs the tier-check view through four cases, made from a saved completed flag and an optional
// loading screen. Each pass saves the flag, builds a screen with the manager as its child, then
// drives the view with OnViewLoaded followed by OnViewOpened. The outcome is read back from the
// action and parameters the view requests. The objects are destroyed at the end of a pass, so the
// next one starts with a new manager.
class TierInitializationViewTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterRacingTypes();
    }
};

TEST_F(TierInitializationViewTest, TheCheckKeepsTheManagerAndMeasuresOnlyOnce) {
    for (bool completed : {false, true})
        for (bool withScreen : {false, true}) {
            SCOPED_TRACE(completed ? "benchmark completed" : "first launch");
            SCOPED_TRACE(withScreen ? "with a benchmark loading screen" : "without a loading screen");
            // Written on each pass, false included, so the result does not depend on what an
            // earlier pass or test left saved.
            Tamsel::Saving::SaveManager::Instance()->Save(TierMatrixBenchmark::HAS_COMPLETED_BENCHMARK_SAVE_KEY,
                                                          completed);
            Engine::GameObject* screen = Engine::GameObject::Create("TierInitialization");
            Engine::GameObject* node = Engine::GameObject::Create("TierManager", screen->transform());
            // The node stays inactive until SetMatrices has run, so the manager already has both
            // matrices when the node becomes active.
            node->SetActive(false);
            auto* manager = node->AddComponent<TierManager>();
            manager->SetMatrices(std::make_shared<TierMatrixBenchmark>(), std::make_shared<TierMatrix>());
            node->SetActive(true);
            auto* view = screen->AddComponent<TierInitializationView>();
            view->SetTierManager(manager);
            Engine::GameObject* loading = Engine::GameObject::Create("BenchmarkLoadingScreen");
            auto* loadingScreen = loading->AddComponent<Tamsel::Flow::LoadingScreens::LoadingScreen>();
            if (withScreen) view->SetBenchmarkLoadingScreen(loadingScreen);

            view->OnViewLoaded({});
            EXPECT_EQ(node->transform()->parent(), nullptr) << "detached from the screen";
            EXPECT_FALSE(TierManager::IsInstanceNull());
            view->OnViewOpened();
            EXPECT_EQ(view->RequestedAction(), completed ? "CLOSE" : "GO_TO_BENCHMARKING");
            const auto& parameters = view->RequestedParameters();
            const auto passed = parameters.find(TierInitializationView::CUSTOM_LOADING_SCREEN);
            // Only one of the four passes comes here. A first launch without a screen still
            // requests GO_TO_BENCHMARKING, but with an empty parameter map.
            if (withScreen && !completed) {
                ASSERT_NE(passed, parameters.end()) << "the benchmark loads behind its own screen";
                // any_cast needs the exact stored type and throws on another, so this also pins
                // the parameter as a LoadingScreen pointer.
                EXPECT_EQ(std::any_cast<Tamsel::Flow::LoadingScreens::LoadingScreen*>(passed->second), loadingScreen);
            } else {
                EXPECT_TRUE(parameters.empty()) << "closing passes nothing";
            }
            Engine::Object::DestroyImmediate(screen);
            // The node left the screen's hierarchy in OnViewLoaded, so destroying the screen does
            // not take it along.
            Engine::Object::DestroyImmediate(node);
            Engine::Object::DestroyImmediate(loading);
        }
}

}  // namespace
