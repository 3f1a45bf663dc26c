// The racing mode's cameras and the device tier's resolution: one race camera
// per human car, each following its car; making them applies the tier's
// resolution for their number, releasing them (or cleaning the context up)
// applies it for none.
#include <memory>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingTypes.h"
#include "game/racing/mode/RaceResultBadge.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/rendering/TierManager.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using Tiers::TierManager;

class RacingModeCameraTest : public EngineTesting::EngineTest {
protected:
    // The resolution set here is the base for the numbers expected in the log: 2048 x 1536 is what
    // the tier's scale is multiplied with.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRacingTypes();
        Engine::Screen::SetResolution(2048, 1536);
        vehicles = std::make_shared<VehicleManager>();
        RacingServices::Set(vehicles);
    }

    /// Human cars in seats one, two, ... and one computer car.
    std::vector<VehicleComponent*> Cars(int humans) {
        std::vector<VehicleComponent*> cars;
        // The loop runs once more than the number of humans, and that last pass makes the computer
        // car. Cars(2) fills seats 1 to 3.
        for (int i = 0; i <= humans; ++i) {
            auto* car = Engine::GameObject::Create("Car")->AddComponent<VehicleComponent>();
            car->SetVehicleDefinition(Engine::DataAsset::CreateInstance<VehicleDefinition>());
            car->SetPlayer(static_cast<GameEnums::ePlayerID>(i + 1), i < humans);
            vehicles->RegisterVehicle(car->OwnerGridObject(), car, i < humans);
            // The computer car is registered but not returned, so a camera count equal to the size
            // of this list shows that it got none.
            if (i < humans) cars.push_back(car);
        }
        return cars;
    }

    std::shared_ptr<VehicleManager> vehicles;

    /// A tier manager whose one resolution alternative scales by 0.8 and halves for two players.
    void WakeTierManager() {
        auto benchmark = std::make_shared<Tiers::TierMatrixBenchmark>();
        Tiers::ResolutionSetting resolution;
        resolution.m_ResolutionScale = 0.8f;
        resolution.m_HalfResolutionFor2PMode = true;
        benchmark->m_ResolutionSettings.push_back(resolution);
        Engine::GameObject* node = Engine::GameObject::Create("TierManager");
        // The node stays inactive while the component is added, so the manager wakes only at
        // SetActive(true), when its matrices are already in place.
        node->SetActive(false);
        node->AddComponent<TierManager>()->SetMatrices(benchmark, std::make_shared<Tiers::TierMatrix>());
        node->SetActive(true);
    }
};

// The tier manager is made before the cameras because creating them is what applies the
// resolution.
TEST_F(RacingModeCameraTest, TheTiersResolutionFollowsTheRaceCameras) {
    WakeTierManager();
    const std::vector<VehicleComponent*> humans = Cars(2);
    auto* context = Engine::GameObject::Create("RacingMode")->AddComponent<RacingModeContext>();
    {
        Engine::ScopedLogCapture log;
        context->CreateCameraControllers();
        EXPECT_EQ(context->NumCameraControllers(), 2) << "one per human car";
        for (VehicleComponent* human : humans) {
            const RacingModeCameraController* camera = context->GetRacingCameraControllerByVehicle(human);
            ASSERT_NE(camera, nullptr);
            EXPECT_EQ(camera->transform()->parent(), context->transform());
            EXPECT_EQ(camera->m_PlayerID, human->PlayerID());
            // The camera holds the badge under another type, so the cast gives null both for a
            // missing badge and for one of the wrong kind.
            const auto* badge = dynamic_cast<const RaceResultBadge*>(camera->m_RaceResultBadge.get());
            ASSERT_NE(badge, nullptr) << "each camera shows its own result badge";
            EXPECT_FLOAT_EQ(badge->Duration(), 3.5f);
            EXPECT_EQ(badge->transform()->parent(), camera->m_ScreenEffectsCamera->transform());
        }
        // 0.8 halved for two players is 0.4, and 2048 x 1536 times 0.4 is 819.2 x 614.4, with the
        // fractions cut off.
        EXPECT_TRUE(log->Contains("New Resolution: (819 x 614) at 0.4 scale")) << "two players halve it";
    }
    // A second capture, opened after the first has closed, sees only what Cleanup logs. With no
    // race camera left the halving ends: 1536 times 0.8 is 1228.8, logged as 1228, so sizes are
    // truncated and not rounded.
    Engine::ScopedLogCapture log;
    context->Cleanup();
    EXPECT_EQ(context->NumCameraControllers(), 0);
    EXPECT_TRUE(log->Contains("New Resolution: (1638 x 1228) at 0.8 scale")) << "no race camera after clean-up";
}

// No tier manager is woken here. One capture spans both making and releasing the cameras, so
// neither hook may log a resolution, and the last check shows that neither made a manager on
// demand.
TEST_F(RacingModeCameraTest, WithoutATierTheCamerasChangeNoResolution) {
    Cars(1);
    auto* context = Engine::GameObject::Create("RacingMode")->AddComponent<RacingModeContext>();
    Engine::ScopedLogCapture log;
    context->CreateCameraControllers();
    context->ReleaseCameraControllers();
    EXPECT_FALSE(log->Contains("New Resolution"));
    EXPECT_TRUE(TierManager::IsInstanceNull()) << "the hooks create no manager";
}

}  // namespace
