// The effects arena as the game ships it: sound content whose services run
// from the scene's start, the laser machine firing when its state begins
// under the arena light's first colour, and everything let go on unload.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/content/ContentCheck.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "game/stadium/effects/LaserMachineBehaviour.h"
#include "game/stadium/effects/MonsterTruckLightingService.h"
#include "game/stadium/effects/SandboxEffectsTypes.h"
#include "game/stadium/effects/SandboxVFXHandler.h"
#include "game/stadium/effects/StadiumCameraShakeService.h"
#include "game/stadium/effects/TimescaleService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using namespace KOVA::Services;

// Loads the shipped effects arena and checks it as a whole: the content report, the services found
// through the Locator, the light's colour and the beams of a laser machine that the test itself
// never triggers. The fixture registers the effects types and loads the physics settings first,
// since the scene's components and the beam casts depend on them. A second scene is then loaded to
// see the lighting service go.
class SandboxEffectsArenaTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KOVA::RegisterSandboxEffectsTypes();
        ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
    }
};

TEST_F(SandboxEffectsArenaTest, TheArenasLaserMachineFiresUnderTheFirstColourWithItsServicesRunning) {
    const Engine::ContentReport report = Engine::ContentCheck::CheckDocument("Scenes/SandboxEffectsArena");
    EXPECT_TRUE(report.ok()) << report.ToString();
    Engine::SceneManager::LoadScene("SandboxEffectsArena");
    Frames(3);

    // A service that is not registered comes back as null, which the last check of this test
    // relies on; the assertion below stops the test before such a pointer is used.
    auto* lighting = Locator::Get<MonsterTruckLightingService>();
    ASSERT_NE(lighting, nullptr);
    EXPECT_NE(Locator::Get<TimescaleService>(), nullptr);
    EXPECT_NE(Locator::Get<StadiumCameraShakeService>()->FindImpulse(StadiumCameraShakeService::eShakeStrength::HIGH),
              nullptr);
    auto* vfx = Locator::Get<SandboxVFXHandler>();
    ASSERT_NE(vfx, nullptr);
    EXPECT_FALSE(vfx->ParticleProvider()->Effects("ExplosionParticle").empty());
    EXPECT_EQ(GameObject::Find("ArenaLight")->GetComponent<Engine::Light>()->color, lighting->ColorSequence()[0]);
    EXPECT_FLOAT_EQ(lighting->CachedLaserAlpha(), 0.8f);

    auto* laser = Engine::FindObjectOfType<KOVA::WorldObjects::LaserMachineBehaviour>();
    ASSERT_NE(laser, nullptr);
    EXPECT_TRUE(laser->IsActive()) << "fired when its state began";
    ASSERT_EQ(laser->LineRenderers().size(), 8u);
    // The size was asserted first, so the loop cannot pass by having nothing to visit; each
    // reference is tested for null before it is used.
    for (const auto& beam : laser->LineRenderers()) {
        ASSERT_NE(beam.get(), nullptr);
        EXPECT_TRUE(beam->gameObject()->activeInHierarchy());
        EXPECT_NEAR(beam->GetPositions().back().y, 0.0f, 0.05f) << "each beam ends on the terrain";
    }

    Engine::SceneManager::LoadScene("SandboxTestArena");
    Frames(2);
    EXPECT_EQ(Locator::Get<MonsterTruckLightingService>(), nullptr) << "the services leave with their scene";
}

}  // namespace
