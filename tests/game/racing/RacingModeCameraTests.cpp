// The racing mode's cameras and the device tier's resolution: making the race
// cameras applies the tier's resolution for their number, releasing them (or
// cleaning the context up) applies it for none.
#include <memory>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingTypes.h"
#include "game/rendering/TierManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tiers::TierManager;

class RacingModeCameraTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRacingTypes();
        Engine::Screen::SetResolution(2048, 1536);
    }

    /// A tier manager whose one resolution alternative scales by 0.8 and halves for two players.
    void WakeTierManager() {
        auto benchmark = std::make_shared<Tiers::TierMatrixBenchmark>();
        Tiers::ResolutionSetting resolution;
        resolution.m_ResolutionScale = 0.8f;
        resolution.m_HalfResolutionFor2PMode = true;
        benchmark->m_ResolutionSettings.push_back(resolution);
        Engine::GameObject* node = Engine::GameObject::Create("TierManager");
        node->SetActive(false);
        node->AddComponent<TierManager>()->SetMatrices(benchmark, std::make_shared<Tiers::TierMatrix>());
        node->SetActive(true);
    }
};

TEST_F(RacingModeCameraTest, TheTiersResolutionFollowsTheRaceCameras) {
    WakeTierManager();
    auto* context = Engine::GameObject::Create("RacingMode")->AddComponent<RacingModeContext>();
    {
        Engine::ScopedLogCapture log;
        context->CreateCameraControllers(2);
        EXPECT_EQ(context->NumCameraControllers(), 2);
        EXPECT_TRUE(log->Contains("New Resolution: (819 x 614) at 0.4 scale")) << "two players halve it";
    }
    Engine::ScopedLogCapture log;
    context->Cleanup();
    EXPECT_EQ(context->NumCameraControllers(), 0);
    EXPECT_TRUE(log->Contains("New Resolution: (1638 x 1228) at 0.8 scale")) << "no race camera after clean-up";
}

TEST_F(RacingModeCameraTest, WithoutATierTheCamerasChangeNoResolution) {
    auto* context = Engine::GameObject::Create("RacingMode")->AddComponent<RacingModeContext>();
    Engine::ScopedLogCapture log;
    context->CreateCameraControllers(1);
    context->ReleaseCameraControllers();
    EXPECT_FALSE(log->Contains("New Resolution"));
    EXPECT_TRUE(TierManager::IsInstanceNull()) << "the hooks create no manager";
}

}  // namespace
