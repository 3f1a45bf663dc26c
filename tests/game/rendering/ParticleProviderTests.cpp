// The effects pools: free effects in order, stealing the longest-playing one
// with its warning, reserved effects, layers, a second pool of one name,
// pools resized and forgotten, returning with and without clearing, and the
// wrapper's tier emission in each kind of scene.
#include <gtest/gtest.h>

#include <optional>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IBuilderModeQueries.h"
#include "game/rendering/ParticleEffect.h"
#include "game/rendering/ParticleProvider.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/TerrainParticleEffects.h"
#include "game/rendering/TierManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Racing::ParticleEffect;
using Tamsel::Racing::ParticleProvider;
using Tamsel::Racing::sParticlePool;

/// A scene's mode, for the tiers it loads.
class TestSceneContext : public Tamsel::Racing::GameSceneContext {
public:
    Tamsel::Racing::eServiceInitializationPriority InitializationPriority() const override {
        return Tamsel::Racing::eServiceInitializationPriority::BenchmarkModeContext;
    }
    Tamsel::Racing::eServiceCleanUpPriority CleanUpPriority() const override {
        return Tamsel::Racing::eServiceCleanUpPriority::BenchmarkModeContext;
    }
};

/// Measuring the device's benchmark level.
class TestBenchmarkContext final : public TestSceneContext {
public:
    // The base class already answers this question, so only this stub overrides it; the builder
    // stub keeps the inherited answer.
    bool IsBenchmarkMode() const override { return true; }
};

/// A builder.
class TestBuilderContext final : public TestSceneContext, public Tamsel::Racing::IBuilderModeQueries {
public:
    // Of the three builder modes only free play says yes, so the tier test covers the builder
    // through that mode.
    bool IsFreePlayBuilder() const override { return true; }
    bool IsPuzzle() const override { return false; }
    bool IsPainting() const override { return false; }
    void AddRendererToDisconnectedTrackEffectIgnore(Engine::Renderer*) override {}
    void RemoveRendererFromDisconnectedTrackEffectIgnore(const Engine::Renderer*) override {}
};

// Every test starts with an empty provider and a template named Boom under the root. The pools
// copy the template, so a test that needs other emission, colours or a wrapper changes the
// template before it calls Initialize.
class ParticleProviderTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterRenderingTypes();
        root = Engine::GameObject::Create("Effects");
        effectTemplate = Engine::GameObject::Create("Boom", root->transform());
        // The authored rate. A copy whose template has no wrapper reports this 8 as its base
        // emission.
        effectTemplate->AddComponent<Engine::ParticleSystem>()->emission().rateOverTime = 8.0f;
        // A nested system gives each copy a descendant, which the layer test reaches as child 0.
        Engine::GameObject::Create("Sparks", effectTemplate->transform())->AddComponent<Engine::ParticleSystem>();
    }
    void TearDown() override {
        // The registered services and the tier setting are static and would outlast the test.
        // Passing nullopt removes the override instead of forcing the setting off.
        Tamsel::Racing::RacingServices::Clear();
        Tamsel::Racing::Tiers::TierManager::SetHighEndDecorationDetailsOn(std::nullopt);
        EngineTest::TearDown();
    }
    // Reads the pool by position, where index 0 is the oldest copy. The index is not checked, so
    // the pool must exist and be large enough.
    ParticleEffect* Effect(std::size_t index) const { return provider.Effects("Boom")[index].get(); }

    Engine::GameObject* root = nullptr;
    Engine::GameObject* effectTemplate = nullptr;
    ParticleProvider provider;
};

TEST_F(ParticleProviderTest, FreeEffectsComeInOrderAndABusyPoolStealsTheLongestPlaying) {
    // The pool's fields are its name, its template, the number of copies and whether a busy pool
    // may steal one that is in use.
    provider.Initialize({{"Boom", effectTemplate, 2, true}}, root->transform());
    ParticleEffect* first = provider.GetParticleSystem("Boom", -1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(provider.GetParticleSystem("Boom", -1), first) << "not played, so still free";
    // Playing is what takes an effect out of the free ones; asking for it does not. The next
    // request therefore has to move on to the second copy.
    first->Play();
    ParticleEffect* second = provider.GetParticleSystem("Boom", -1);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    second->Play();
    // The times are set by hand so that the effect started last has played longest: 0.8 against
    // 0.5. Stealing by the order of starting would pick the first one instead.
    first->ParticleSystem()->setTime(0.5f);
    second->ParticleSystem()->setTime(0.8f);

    ParticleEffect* told = nullptr;
    int toldFirst = 0;
    // Each handler is registered with a key and a function. The two use different keys and record
    // separately, which shows which effect raised the event.
    second->OnStolen().Add({this, [&told](ParticleEffect* effect) { told = effect; }});
    first->OnStolen().Add({&toldFirst, [&toldFirst](ParticleEffect*) { ++toldFirst; }});
    // Opened just before the request that has to steal, so the count of one warning belongs to
    // that request alone.
    Engine::ScopedLogCapture log;
    EXPECT_EQ(provider.GetParticleSystem("Boom", -1), second);
    EXPECT_EQ(told, second);
    EXPECT_EQ(toldFirst, 0) << "only the stolen effect's user is told";
    EXPECT_FALSE(second->ParticleSystem()->isEmitting()) << "its emission stopped";
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 1u);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "No free particle system Boom. Please increase pool size"));
}

TEST_F(ParticleProviderTest, APoolThatMayNotStealAnswersNothingSilently) {
    // One pool has a template but may not steal; the other may steal and asks for three copies but
    // has no template to make them from.
    provider.Initialize({{"Boom", effectTemplate, 1, false}, {"Empty", nullptr, 3, true}}, root->transform());
    provider.GetParticleSystem("Boom", -1)->Play();
    Engine::ScopedLogCapture log;
    EXPECT_EQ(provider.GetParticleSystem("Boom", -1), nullptr);
    // An unknown pool name is answered with null as well, so a caller has to check the result in
    // either case.
    EXPECT_EQ(provider.GetParticleSystem("Nothing", -1), nullptr);
    // Checked before the request to the empty pool, so it speaks only for the pool that may not
    // steal and for the unknown name.
    EXPECT_FALSE(log->Contains("Please increase pool size"));
    EXPECT_EQ(provider.GetParticleSystem("Empty", -1), nullptr) << "a pool without a template has nothing to steal";
}

TEST_F(ParticleProviderTest, AReservedEffectIsNeverFreeButCanBeStolenAndStaysReservedWhenReturned) {
    provider.Initialize({{"Boom", effectTemplate, 1, true}}, root->transform());
    ParticleEffect* effect = provider.GetParticleSystem("Boom", -1);
    // Reserving is enough to make the effect count as playing, although Play was never called.
    // This keeps it out of the free ones while its user holds it idle.
    effect->SetIsReserved(true);
    EXPECT_TRUE(effect->isPlaying()) << "held by its user";
    Engine::ScopedLogCapture log;
    // The pool's only copy is reserved, so nothing is free and the stealing flag decides. The
    // reservation gives no protection against that, and the usual warning is logged.
    EXPECT_EQ(provider.GetParticleSystem("Boom", -1), effect);
    EXPECT_TRUE(log->Contains("Please increase pool size"));
    // Returning the effect, even with clearing, leaves the reservation in place. Until its user
    // calls SetIsReserved(false), the pool can hand it out only by stealing.
    provider.ReturnParticleSystem(effect, true);
    EXPECT_TRUE(effect->IsReserved()) << "its user clears the flag";
}

TEST_F(ParticleProviderTest, ALayerMovesTheEffectAndEveryDescendant) {
    provider.Initialize({{"Boom", effectTemplate, 1, false}}, root->transform());
    ParticleEffect* effect = provider.GetParticleSystem("Boom", -1);
    Engine::GameObject* child = effect->transform()->GetChild(0)->gameObject();
    // The child gets a layer other than its parent's, so the request with -1 can be seen to leave
    // both alone and not to copy the parent's 0 downwards.
    child->setLayer(3);
    EXPECT_EQ(provider.GetParticleSystem("Boom", -1)->gameObject()->layer(), 0) << "-1 keeps the layer";
    EXPECT_EQ(child->layer(), 3);
    // The effect was never played, so this request finds the same copy. Its layer replaces the
    // child's own 3 as well as the parent's 0.
    provider.GetParticleSystem("Boom", 5);
    EXPECT_EQ(effect->gameObject()->layer(), 5);
    EXPECT_EQ(child->layer(), 5);
}

TEST_F(ParticleProviderTest, TheRecordOfRequestsKeepsOnlyTheLatest) {
    provider.Initialize({{"Boom", effectTemplate, 1, true}}, root->transform());
    // Three times the limit, so the record has to drop its oldest entries many times over, not
    // just once at the edge.
    const std::size_t requests = ParticleProvider::MAX_PLAYED_RECORDS * 3;
    // The x position carries the number of the request. With a limit of N, the entries left at the
    // end run from 2N at the front to 3N - 1 at the back.
    for (std::size_t i = 0; i < requests; ++i)
        provider.PlayParticle("Boom", Engine::Vector3(static_cast<float>(i), 0.0f, 0.0f));
    const auto& played = provider.PlayedParticles();
    ASSERT_EQ(played.size(), ParticleProvider::MAX_PLAYED_RECORDS);
    EXPECT_EQ(played.front().m_Position.x, static_cast<float>(requests - ParticleProvider::MAX_PLAYED_RECORDS));
    EXPECT_EQ(played.back().m_Position.x, static_cast<float>(requests - 1)) << "the latest last";
}

TEST_F(ParticleProviderTest, ASecondPoolOfOneNameIsLoggedAndTheFirstKept) {
    Engine::ScopedLogCapture log;
    // The second entry differs in both size and stealing flag, so the checks below can tell which
    // definition is in force: two copies and no stealing mean the first.
    provider.Initialize({{"Boom", effectTemplate, 2, false}, {"Boom", effectTemplate, 5, true}}, root->transform());
    EXPECT_EQ(provider.Effects("Boom").size(), 2u);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "A second particle pool named Boom"));
    // Both copies are made busy, so the next request depends on the stealing flag alone.
    for (const auto& effect : provider.Effects("Boom")) effect->Play();
    EXPECT_EQ(provider.GetParticleSystem("Boom", -1), nullptr) << "the first pool's stealing flag stays";

    // A pool added singly follows the same rule as one in the list: a name already taken keeps its
    // size and its copies.
    provider.AddParticlePool({"Boom", effectTemplate, 5, true}, root->transform());
    EXPECT_EQ(provider.Effects("Boom").size(), 2u) << "one more pool of the name is left out too";
}

TEST_F(ParticleProviderTest, ASmallerPoolGivesUpItsOldestCopiesAndACleanUpForgetsThePools) {
    provider.Initialize({{"Boom", effectTemplate, 4, false}}, root->transform());
    // The references are taken while the pool still has four copies. They read as null once their
    // object is destroyed, so they can be checked after the pool has dropped it.
    const Engine::Ref<ParticleEffect> oldest(Effect(0)), second(Effect(1)), third(Effect(2));
    // Initialising again with a size of 2 removes positions 0 and 1 of the four. What was at
    // position 2 moves to position 0.
    provider.Initialize({{"Boom", effectTemplate, 2, false}}, root->transform());
    ASSERT_EQ(provider.Effects("Boom").size(), 2u);
    EXPECT_EQ(Effect(0), third.get()) << "the newest stay";
    // The pool is shorter at once, while the dropped copies are checked as gone only after a frame
    // has run.
    Frames(1);
    EXPECT_EQ(oldest.get(), nullptr);
    EXPECT_EQ(second.get(), nullptr);

    // Only the provider's knowledge of its pools is dropped. The copies remain under the root,
    // which is why the next Initialize can find them and makes no new ones.
    provider.CleanUp();
    EXPECT_EQ(provider.GetParticleSystem("Boom", -1), nullptr) << "no pool after the clean-up";
    EXPECT_NE(third.get(), nullptr) << "its effects stay where they are";
    provider.Initialize({{"Boom", effectTemplate, 2, false}}, root->transform());
    EXPECT_EQ(provider.GetParticleSystem("Boom", -1), third.get()) << "the same list is taken up again";
}

TEST_F(ParticleProviderTest, ReturningWithClearingEmptiesTheEffectAtOnceWithoutItLetsItFinish) {
    provider.Initialize({{"Boom", effectTemplate, 2, false}}, root->transform());
    for (std::size_t i = 0; i < 2; ++i) {
        Effect(i)->Play();
        // Five particles are emitted directly, with no frame run in between, so the counts
        // compared below are exact and owe nothing to the emission rate.
        Effect(i)->ParticleSystem()->Emit(5);
    }
    provider.ReturnParticleSystem(Effect(0), true);
    provider.ReturnParticleSystem(Effect(1), false);
    EXPECT_EQ(Effect(0)->ParticleSystem()->particleCount(), 0);
    EXPECT_EQ(Effect(1)->ParticleSystem()->particleCount(), 5) << "its particles finish their lives";
    Frames(1);
    // Still five after a frame: the authored rate has added none, because the emission has
    // stopped, and none has been removed.
    EXPECT_EQ(Effect(1)->ParticleSystem()->particleCount(), 5);
    EXPECT_FALSE(Effect(1)->ParticleSystem()->isEmitting());
}

TEST_F(ParticleProviderTest, AWrappedCopyTakesItsTierEmissionAndIsResetForItsNextUser) {
    using Tier = ParticleEffect::TrackDefinition;
    // The wrapper goes onto the template before the pool is made, so the copy carries its tier
    // settings with it.
    auto* wrapper = effectTemplate->AddComponent<ParticleEffect>();
    // There is no entry for the high tier, so the search falls through to Mid and its 12. The Low
    // entry of 3 is never reached.
    wrapper->SetTierSettingsList({{Tier::Low, 3.0f}, {Tier::Mid, 12.0f}});
    effectTemplate->GetComponent<Engine::ParticleSystem>()->main().startColor = Engine::Color(1, 1, 1, 0.5f);
    provider.Initialize({{"Boom", effectTemplate, 1, false}}, root->transform());
    ParticleEffect* effect = Effect(0);
    Engine::ParticleSystem* system = effect->ParticleSystem();
    EXPECT_FLOAT_EQ(system->emission().rateOverTime.constant(), 12.0f)
        << "a race scene loads up to the high tier: High, then Mid, then Low";
    EXPECT_FLOAT_EQ(effect->BaseEmission(), ParticleEffect::BASE_PARTICLE_EMISSION) << "the tier leaves the base";
    // The multiplier applies to the base and not to the tier's rate: the result is 10, where 2 x
    // 12 would have been 24.
    effect->UpdateParticleEmission(2.0f);
    EXPECT_FLOAT_EQ(system->emission().rateOverTime.constant(), 10.0f);

    // Red comes in with an alpha of 1, yet the result has 0.5: only the hue is taken from the
    // caller.
    effect->SetStartColor(Engine::Color::red);
    EXPECT_EQ(system->main().startColor.colorMax, Engine::Color(1, 0, 0, 0.5f)) << "the authored alpha stays";
    Engine::Transform* user = Engine::GameObject::Create("User")->transform();
    // The effect is moved to another parent, given a position and recoloured, so that returning it
    // has all three to undo.
    effect->transform()->SetParent(user, false);
    effect->Play(true, Engine::Vector3{4, 5, 6});
    EXPECT_EQ(effect->transform()->position(), Engine::Vector3(4, 5, 6));
    // Returning stops the effect, puts it back under the pool's root at local zero and restores
    // the authored white, so the next user sees nothing of the last one.
    provider.ReturnParticleSystem(effect, true);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(effect->transform()->parent(), root->transform());
    EXPECT_EQ(effect->transform()->localPosition(), Engine::Vector3::zero);
    EXPECT_EQ(system->main().startColor.colorMax, Engine::Color(1, 1, 1, 0.5f));
}

TEST_F(ParticleProviderTest, ACopyWithoutTheWrapperKeepsItsOwnEmissionAndItsTwoStartColours) {
    // The gradient is built from red, which becomes its upper colour, then switched to two colours
    // with blue as the lower one.
    Engine::MinMaxGradient twoColours(Engine::Color::red);
    twoColours.mode = Engine::ParticleSystemGradientMode::TwoColors;
    twoColours.colorMin = Engine::Color::blue;
    effectTemplate->GetComponent<Engine::ParticleSystem>()->main().startColor = twoColours;
    // The template has no ParticleEffect of its own, so the provider has to add one to the copy
    // for Effects to return it.
    provider.Initialize({{"Boom", effectTemplate, 1, false}}, root->transform());
    ParticleEffect* effect = Effect(0);
    ASSERT_NE(effect, nullptr) << "wrapped when pooled";
    EXPECT_FLOAT_EQ(effect->BaseEmission(), 8.0f) << "the system's own rate, not the default";
    // The base is the 8 read from the system, so a multiplier of 2 gives 16.
    effect->UpdateParticleEmission(2.0f);
    EXPECT_FLOAT_EQ(effect->ParticleSystem()->emission().rateOverTime.constant(), 16.0f);

    // A single colour replaces the pair. Putting back just the upper colour on return would lose
    // the two-colour mode.
    effect->SetStartColor(Engine::Color::green);
    provider.ReturnParticleSystem(effect, true);
    const Engine::MinMaxGradient& reset = effect->ParticleSystem()->main().startColor;
    EXPECT_EQ(reset.mode, Engine::ParticleSystemGradientMode::TwoColors) << "the authored colours come back whole";
    EXPECT_EQ(reset.colorMin, Engine::Color::blue);
    EXPECT_EQ(reset.colorMax, Engine::Color::red);
}

TEST_F(ParticleProviderTest, TheBuilderAndTheBenchmarkLoadTheLowTierEmission) {
    using Tier = ParticleEffect::TrackDefinition;
    using namespace Tamsel::Racing;
    auto* wrapper = effectTemplate->AddComponent<ParticleEffect>();
    // The three rates differ and High is listed first, so the rate names the tier that was chosen.
    // Taking simply the first entry would give 40 in each case.
    wrapper->SetTierSettingsList({{Tier::High, 40.0f}, {Tier::Low, 3.0f}, {Tier::Mid, 12.0f}});
    Engine::GameObject* services = Engine::GameObject::Create("Services");
    auto* scene = services->AddComponent<GameSceneContextWrapperService>();
    RacingServices::Set(scene);
    auto* builder = services->AddComponent<TestBuilderContext>();
    auto* benchmark = services->AddComponent<TestBenchmarkContext>();
    struct Case {
        GameSceneContext* context;
        bool highEndDetails;
        float rate;
    };
    // The builder and the benchmark come with high-end details on, so their rate of 3 shows that
    // the kind of scene outweighs the setting. Without a scene context the setting alone decides
    // between Mid and High.
    const Case cases[] = {
        {builder, true, 3.0f},    // Low alone
        {benchmark, true, 3.0f},  // Low alone
        {nullptr, false, 12.0f},  // Low and Mid: Mid first
        {nullptr, true, 40.0f},   // up to High
    };
    for (const Case& c : cases) {
        scene->SetGameSceneContext(c.context);
        Tiers::TierManager::SetHighEndDecorationDetailsOn(c.highEndDetails);
        // The scene and the setting are in place before the pool is made, because the copies get
        // their tier emission during Initialize. A provider of its own keeps each case free of the
        // previous pool.
        ParticleProvider fresh;
        fresh.Initialize({{"Boom", effectTemplate, 1, false}}, root->transform());
        EXPECT_FLOAT_EQ(fresh.Effects("Boom")[0]->ParticleSystem()->emission().rateOverTime.constant(), c.rate)
            << (c.context == builder     ? "builder"
                : c.context == benchmark ? "benchmark"
                                         : "race");
    }
}

TEST_F(ParticleProviderTest, APaintEffectColoursItsThreeSystemsAndKeepsTheSmokeAlpha) {
    auto* paint = effectTemplate->AddComponent<Tamsel::Racing::SolidToLiquidPaintParticleEffect>();
    auto* liquid = effectTemplate->GetComponent<Engine::ParticleSystem>();
    auto* solid =
        Engine::GameObject::Create("Solid", effectTemplate->transform())->AddComponent<Engine::ParticleSystem>();
    auto* smoke =
        Engine::GameObject::Create("Smoke", effectTemplate->transform())->AddComponent<Engine::ParticleSystem>();
    // A grey with full alpha: the hue has to survive both calls to Play, while the alpha follows
    // the last argument.
    smoke->main().startColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    paint->SetSystems(liquid, solid, smoke);
    // Called by hand once the three systems are assigned, as they were not yet known when the
    // component was added.
    paint->OnAwake();
    // The first colour goes to the liquid, the second to the solid, and the number becomes the
    // alpha of the smoke.
    paint->Play(Engine::Color::green, Engine::Color::blue, 0.25f);
    EXPECT_EQ(liquid->main().startColor.colorMax, Engine::Color::green);
    EXPECT_EQ(solid->main().startColor.colorMax, Engine::Color::blue);
    EXPECT_EQ(smoke->main().startColor.colorMax, Engine::Color(0.5f, 0.5f, 0.5f, 0.25f));
    EXPECT_TRUE(liquid->isPlaying());
    // The new alpha replaces the old one: 0.75 is expected, where multiplying it onto the previous
    // 0.25 would give 0.1875.
    paint->Play(Engine::Color::green, Engine::Color::blue, 0.75f);
    EXPECT_EQ(smoke->main().startColor.colorMax, Engine::Color(0.5f, 0.5f, 0.5f, 0.75f)) << "the smoke keeps its hue";
}

TEST_F(ParticleProviderTest, AnEffectDestroyedAwayFromItsPoolSaysItShouldHaveBeenReturned) {
    provider.Initialize({{"Boom", effectTemplate, 2, false}}, root->transform());
    Engine::GameObject* user = Engine::GameObject::Create("User");
    // Under a foreign parent the copy no longer hangs below the pool's root, so destroying that
    // parent takes the effect with it.
    Effect(0)->transform()->SetParent(user->transform(), false);
    Engine::ScopedLogCapture log;
    Engine::Object::Destroy(user);
    Engine::Object::Destroy(Effect(1)->gameObject());  // in its pool: nothing to say
    Frames(1);
    // Two effects are destroyed but only one error is logged, so the one still in its pool stayed
    // silent.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "[Particle Effect] Particle Effect Boom (Clone) is being unexpectedly destroyed!"));
}

}  // namespace
