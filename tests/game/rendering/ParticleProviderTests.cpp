// The effects pools: free effects in order, stealing the longest-playing one
// with its warning, reserved effects, layers and a second pool of one name.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/rendering/ParticleEffect.h"
#include "game/rendering/ParticleProvider.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/TerrainParticleEffects.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Racing::ParticleProvider;
using Tamsel::Racing::sParticlePool;

class ParticleProviderTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = Engine::GameObject::Create("Effects");
        effectTemplate = Engine::GameObject::Create("Boom", root->transform());
        effectTemplate->AddComponent<Engine::ParticleSystem>();
        Engine::GameObject::Create("Sparks", effectTemplate->transform())->AddComponent<Engine::ParticleSystem>();
    }

    Engine::GameObject* root = nullptr;
    Engine::GameObject* effectTemplate = nullptr;
    ParticleProvider provider;
};

TEST_F(ParticleProviderTest, FreeEffectsComeInOrderAndABusyPoolStealsTheLongestPlaying) {
    provider.AddParticlePool({"Boom", effectTemplate, 2, true}, root->transform());
    Engine::ParticleSystem* first = provider.GetParticleSystem("Boom", -1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(provider.GetParticleSystem("Boom", -1), first) << "not played, so still free";
    first->Play(true);
    Engine::ParticleSystem* second = provider.GetParticleSystem("Boom", -1);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    second->Play(true);
    first->setTime(0.5f);
    second->setTime(0.8f);

    Engine::ParticleSystem* told = nullptr;
    provider.OnEffectStolen().Add({this, [&told](Engine::ParticleSystem* effect) { told = effect; }});
    Engine::ScopedLogCapture log;
    EXPECT_EQ(provider.GetParticleSystem("Boom", -1), second);
    EXPECT_EQ(told, second);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "No free particle system Boom. Please increase pool size"));
}

TEST_F(ParticleProviderTest, APoolThatMayNotStealAnswersNothingSilently) {
    provider.AddParticlePool({"Boom", effectTemplate, 1, false}, root->transform());
    provider.GetParticleSystem("Boom", -1)->Play(true);
    Engine::ScopedLogCapture log;
    EXPECT_EQ(provider.GetParticleSystem("Boom", -1), nullptr);
    EXPECT_EQ(provider.GetParticleSystem("Nothing", -1), nullptr);
    EXPECT_FALSE(log->Contains("Please increase pool size"));
}

TEST_F(ParticleProviderTest, AReservedEffectIsNeverFreeButCanBeStolen) {
    provider.AddParticlePool({"Boom", effectTemplate, 1, true}, root->transform());
    Engine::ParticleSystem* effect = provider.GetParticleSystem("Boom", -1);
    provider.SetReserved(effect, true);
    Engine::ScopedLogCapture log;
    EXPECT_EQ(provider.GetParticleSystem("Boom", -1), effect);
    EXPECT_TRUE(log->Contains("Please increase pool size"));
}

TEST_F(ParticleProviderTest, ALayerMovesTheEffectAndEveryDescendant) {
    provider.AddParticlePool({"Boom", effectTemplate, 1, false}, root->transform());
    Engine::ParticleSystem* effect = provider.GetParticleSystem("Boom", -1);
    Engine::GameObject* child = effect->transform()->GetChild(0)->gameObject();
    child->setLayer(3);
    EXPECT_EQ(provider.GetParticleSystem("Boom", -1)->gameObject()->layer(), 0) << "-1 keeps the layer";
    EXPECT_EQ(child->layer(), 3);
    provider.GetParticleSystem("Boom", 5);
    EXPECT_EQ(effect->gameObject()->layer(), 5);
    EXPECT_EQ(child->layer(), 5);
}

TEST_F(ParticleProviderTest, ASecondPoolOfOneNameIsLoggedAndTheFirstKept) {
    provider.AddParticlePool({"Boom", effectTemplate, 2, false}, root->transform());
    Engine::ScopedLogCapture log;
    provider.AddParticlePool({"Boom", effectTemplate, 5, true}, root->transform());
    EXPECT_EQ(provider.Effects("Boom").size(), 2u);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "A second particle pool named Boom"));
    for (const auto& effect : provider.Effects("Boom")) effect->Play(true);
    EXPECT_EQ(provider.GetParticleSystem("Boom", -1), nullptr) << "the first pool's stealing flag stays";
}

TEST_F(ParticleProviderTest, AWrappedCopyTakesItsTierEmissionAndIsResetForItsNextUser) {
    using Tamsel::Racing::ParticleEffect;
    using Tier = ParticleEffect::TrackDefinition;
    Tamsel::Racing::RegisterRenderingTypes();
    auto* wrapper = effectTemplate->AddComponent<ParticleEffect>();
    wrapper->SetTierSettingsList({{Tier::Low, 3.0f}, {Tier::Mid, 12.0f}});
    effectTemplate->GetComponent<Engine::ParticleSystem>()->main().startColor = Engine::Color(1, 1, 1, 0.5f);
    provider.AddParticlePool({"Boom", effectTemplate, 1, false}, root->transform());
    Engine::ParticleSystem* system = provider.Effects("Boom")[0].get();
    auto* effect = system->GetComponent<ParticleEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(system->emission().rateOverTime.constant(), 12.0f)
        << "a race scene loads up to the high tier: High, then Mid, then Low";
    EXPECT_FLOAT_EQ(effect->BaseEmission(), ParticleEffect::BASE_PARTICLE_EMISSION) << "the tier leaves the base";
    effect->UpdateParticleEmission(2.0f);
    EXPECT_FLOAT_EQ(system->emission().rateOverTime.constant(), 10.0f);

    effect->SetStartColor(Engine::Color::red);
    EXPECT_EQ(system->main().startColor.colorMax, Engine::Color(1, 0, 0, 0.5f)) << "the authored alpha stays";
    Engine::Transform* user = Engine::GameObject::Create("User")->transform();
    system->transform()->SetParent(user, false);
    system->transform()->setLocalPosition({4, 5, 6});
    system->Play(true);
    provider.ReturnParticleSystem(system, true);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->transform()->parent(), root->transform());
    EXPECT_EQ(system->transform()->localPosition(), Engine::Vector3::zero);
    EXPECT_EQ(system->main().startColor.colorMax, Engine::Color(1, 1, 1, 0.5f));
}

TEST_F(ParticleProviderTest, APaintEffectColoursItsThreeSystemsAndKeepsTheSmokeAlpha) {
    auto* paint = effectTemplate->AddComponent<Tamsel::Racing::SolidToLiquidPaintParticleEffect>();
    auto* liquid = effectTemplate->GetComponent<Engine::ParticleSystem>();
    auto* solid =
        Engine::GameObject::Create("Solid", effectTemplate->transform())->AddComponent<Engine::ParticleSystem>();
    auto* smoke =
        Engine::GameObject::Create("Smoke", effectTemplate->transform())->AddComponent<Engine::ParticleSystem>();
    smoke->main().startColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    paint->SetSystems(liquid, solid, smoke);
    paint->OnAwake();
    paint->Play(Engine::Color::green, Engine::Color::blue, 0.25f);
    EXPECT_EQ(liquid->main().startColor.colorMax, Engine::Color::green);
    EXPECT_EQ(solid->main().startColor.colorMax, Engine::Color::blue);
    EXPECT_EQ(smoke->main().startColor.colorMax, Engine::Color(0.5f, 0.5f, 0.5f, 0.25f));
    EXPECT_TRUE(liquid->isPlaying());
    paint->Play(Engine::Color::green, Engine::Color::blue, 0.75f);
    EXPECT_EQ(smoke->main().startColor.colorMax, Engine::Color(0.5f, 0.5f, 0.5f, 0.75f)) << "the smoke keeps its hue";
}

}  // namespace
