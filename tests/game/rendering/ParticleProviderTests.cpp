// The effects pools: free effects in order, stealing the longest-playing one
// with its warning, reserved effects, layers and a second pool of one name.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/rendering/ParticleProvider.h"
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

}  // namespace
