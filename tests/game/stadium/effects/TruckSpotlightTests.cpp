// The trucks' spotlights follow the device tier once the effects are registered.
#include <memory>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/Light.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/TierMatrix.h"
#include "game/stadium/effects/SandboxEffectsTypes.h"
#include "game/stadium/sandbox/characters/VehicleSpotlightController.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using KOVA::Characters::VehicleSpotlightController;

// Drives a single spotlight controller through two situations. First it takes its colour and
// intensity from its light data and obeys a request to switch on. Then a tier manager reporting
// low memory becomes active, and the same request leaves the light off.
class TruckSpotlightTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KOVA::RegisterSandboxEffectsTypes();
    }
};

TEST_F(TruckSpotlightTest, SpotlightsTakeTheirColoursAndStayOffOnALowMemoryDevice) {
    Engine::GameObject* truck = Engine::GameObject::Create("Truck");
    auto* light = Engine::GameObject::Create("Spot")->AddComponent<Engine::Light>();
    auto* spotlights = truck->AddComponent<VehicleSpotlightController>();
    // The second entry has no light, so initializing and switching must both get past a null one.
    spotlights->LightDatas() = {{light, Engine::Color(1, 0, 0, 1), 3.0f}, {nullptr, Engine::Color::white, 1.0f}};
    spotlights->Initialize(nullptr);
    EXPECT_EQ(light->color, Engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(light->intensity, 3.0f);
    EXPECT_FALSE(light->enabled()) << "off until a state asks";
    spotlights->SetSpotlightActive(true);
    EXPECT_TRUE(light->enabled()) << "no tier manager awake: as asked";

    Engine::ScopedLogCapture log;
    Engine::GameObject* tiers = Engine::GameObject::Create("TierManager");
    // The manager is added to an inactive object so that its matrices and memory flag are set
    // before activation wakes it.
    tiers->SetActive(false);
    auto* manager = tiers->AddComponent<Tamsel::Racing::Tiers::TierManager>();
    manager->SetMatrices(nullptr, std::make_shared<Tamsel::Racing::Tiers::TierMatrix>());
    manager->SetHasLowMemory(true);
    tiers->SetActive(true);
    // The light is still on from the earlier request, so finding it off shows that this call
    // switched it off.
    spotlights->SetSpotlightActive(true);
    EXPECT_FALSE(light->enabled());
}

}  // namespace
