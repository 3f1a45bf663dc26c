// The device-tier check screen: it keeps the scene's tier manager across
// scene loads, wakes it, and asks for the benchmark only while it is required.
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/core/saving/SaveManager.h"
#include "game/racing/RacingTypes.h"
#include "game/racing/mode/TierInitializationView.h"
#include "game/rendering/TierManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Racing::TierInitializationView;
using Tamsel::Racing::Tiers::TierManager;
using Tamsel::Racing::Tiers::TierMatrix;
using Tamsel::Racing::Tiers::TierMatrixBenchmark;

class TierInitializationViewTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterRacingTypes();
    }
};

TEST_F(TierInitializationViewTest, TheCheckKeepsTheManagerAndMeasuresOnlyOnce) {
    for (bool completed : {false, true}) {
        SCOPED_TRACE(completed ? "benchmark completed" : "first launch");
        Tamsel::Saving::SaveManager::Instance()->Save(TierMatrixBenchmark::HAS_COMPLETED_BENCHMARK_SAVE_KEY, completed);
        Engine::GameObject* screen = Engine::GameObject::Create("TierInitialization");
        Engine::GameObject* node = Engine::GameObject::Create("TierManager", screen->transform());
        node->SetActive(false);
        auto* manager = node->AddComponent<TierManager>();
        manager->SetMatrices(std::make_shared<TierMatrixBenchmark>(), std::make_shared<TierMatrix>());
        node->SetActive(true);
        auto* view = screen->AddComponent<TierInitializationView>();
        view->SetTierManager(manager);

        view->OnViewLoaded({});
        EXPECT_EQ(node->transform()->parent(), nullptr) << "detached from the screen";
        EXPECT_FALSE(TierManager::IsInstanceNull());
        view->OnViewOpened();
        EXPECT_EQ(view->RequestedAction(), completed ? "CLOSE" : "GO_TO_BENCHMARKING");
        Engine::Object::DestroyImmediate(screen);
        Engine::Object::DestroyImmediate(node);
    }
}

}  // namespace
