// The sandbox's effects services: the named shakes, the time scale eased in
// real seconds and neutral in the pause, the arena light's colour loop and
// the lasers' alpha, the low-memory hide list and the pooled particles.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/TierMatrix.h"
#include "game/stadium/effects/LaserMachineBehaviour.h"
#include "game/stadium/effects/MonsterTruckLightingService.h"
#include "game/stadium/effects/SandboxEffectsTypes.h"
#include "game/stadium/effects/SandboxTierHandler.h"
#include "game/stadium/effects/SandboxVFXHandler.h"
#include "game/stadium/effects/StadiumCameraShakeService.h"
#include "game/stadium/effects/TimescaleService.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Time;
using namespace KOVA::Services;

// Drives the sandbox's effects services one at a time, each on a game object made by the test,
// without loading a scene. A test fills the service's fields, calls Initialize where the service
// caches or registers something, then runs frames and reads the outcome from what the service acts
// on: the global time scale, a light, a material, an object's active flag. The time scale and the
// pause manager are shared state, so the services' clean-up is tested along with their work. The
// lighting tests use a derived fixture with a light and three colours.
class SandboxEffectsServicesTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KOVA::RegisterSandboxEffectsTypes();
    }
    void TearDown() override {
        // The pause manager outlives a single test, so listeners left by one that stopped early
        // would be counted by the next. Asking first whether it exists leaves it alone in tests
        // that never used it.
        if (!Tamsel::Pausing::PauseManager::IsInstanceNull()) Tamsel::Pausing::PauseManager::Instance().Clear();
        EngineTest::TearDown();
    }

    /// Real frames of 1/60 s, the service stepped after each as the handler does.
    static void EaseFrames(TimescaleService* service, int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
            // The delta handed over is scaled time, yet the easing is expected to follow real
            // time. If it used this value, the climb from 0.2 would be at only about 0.3 after 15
            // frames instead of 0.6.
            service->UpdateService(Time::deltaTime());
        }
    }

    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    }
};

TEST_F(SandboxEffectsServicesTest, AShakeStrengthFindsItsOwnImpulseAndOneWithoutAnEntryNone) {
    auto* service = GameObject::Create("Shakes")->AddComponent<StadiumCameraShakeService>();
    using eShakeStrength = StadiumCameraShakeService::eShakeStrength;
    StadiumCameraShakeService::ShakeStrength low;
    low.m_ShakeStrength = eShakeStrength::LOW;
    low.m_ImpulseStrength.m_AmplitudeGain = 0.5f;
    StadiumCameraShakeService::ShakeStrength high;
    high.m_ShakeStrength = eShakeStrength::HIGH;
    high.m_ImpulseStrength.m_AmplitudeGain = 3.0f;
    // Same strength as the first entry but a gain of 9, so a search that returned the last match
    // would give 9 instead of 0.5.
    StadiumCameraShakeService::ShakeStrength secondLow = low;
    secondLow.m_ImpulseStrength.m_AmplitudeGain = 9.0f;
    service->ShakeStrengthList() = {low, high, secondLow};

    struct Case {
        eShakeStrength strength;
        float gain;  // 0: no impulse
    };
    for (const Case& c : {Case{eShakeStrength::LOW, 0.5f}, Case{eShakeStrength::HIGH, 3.0f},
                          Case{eShakeStrength::MEDIUM, 0.0f}, Case{eShakeStrength::NONE, 0.0f}}) {
        SCOPED_TRACE(Engine::EnumToString(c.strength));
        const Engine::Rig::ImpulseDefinition* impulse = service->FindImpulse(c.strength);
        if (c.gain == 0.0f) {
            EXPECT_EQ(impulse, nullptr);
        } else {
            ASSERT_NE(impulse, nullptr);
            EXPECT_FLOAT_EQ(impulse->m_AmplitudeGain, c.gain) << "the first entry of the strength";
        }
        // Without a camera service a shake is ignored.
        service->TriggerShake(c.strength);
    }
}

TEST_F(SandboxEffectsServicesTest, TheTimeScaleEasesInRealSecondsAndAtOnceWithoutADuration) {
    auto* service = GameObject::Create("Timescale")->AddComponent<TimescaleService>();
    service->Initialize();
    service->SetTimeScale(0.2f, 0.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);

    // From 0.2 to 1 in 0.5 s takes 30 frames: after 15 the scale is 0.2 + 0.8 * 0.5 = 0.6.
    service->SetTimeScale(1.0f, 0.5f);
    EaseFrames(service, 15);
    EXPECT_NEAR(Time::timeScale(), 0.6f, 0.01f) << "a quarter second of real time";
    EXPECT_LT(Time::deltaTime(), Time::unscaledDeltaTime()) << "scaled time runs slower meanwhile";
    // One frame more than the 15 still due, so rounding in the summed frame times cannot leave the
    // scale just short of 1.
    EaseFrames(service, 16);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    service->SetTimeScale(0.5f, 0.0f);
    service->CleanUp();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "the clean-up puts the scale back";
}

TEST_F(SandboxEffectsServicesTest, APauseDuringASlowDownRunsAtFullSpeedAndTheResumeGoesOnFromTheSlowedValue) {
    auto* service = GameObject::Create("Timescale")->AddComponent<TimescaleService>();
    service->Initialize();
    Tamsel::Pausing::PauseManager& pause = Tamsel::Pausing::PauseManager::Instance();
    EXPECT_EQ(pause.ListenerCount(), 1u);

    service->SetTimeScale(0.2f, 0.0f);
    service->SetTimeScale(1.0f, 0.5f);
    EaseFrames(service, 15);
    const float slowed = Time::timeScale();
    pause.Pause();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // A full second, twice the length of the easing: had it gone on during the pause, it would be
    // finished and the resume could not return to the slowed value.
    EaseFrames(service, 60);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "the easing stands still in the pause";
    pause.Resume();
    EXPECT_FLOAT_EQ(Time::timeScale(), slowed);
    // Eight of the 30 frames add 0.8 * 8 / 30 = 0.21, which gives about 0.81. An easing started
    // afresh from 0.6 over the same half second would reach only about 0.71.
    EaseFrames(service, 8);
    EXPECT_NEAR(Time::timeScale(), 0.6f + 0.8f * 8.0f / 30.0f, 0.02f) << "the easing goes on where it stood";

    service->CleanUp();
    EXPECT_EQ(pause.ListenerCount(), 0u);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// Lighting tests start with a white light and three colours, but Initialize is left to each test:
// it caches the light's colour and the lasers' alpha, so what a test wants cached has to be set
// first.
class ArenaLightingTest : public SandboxEffectsServicesTest {
protected:
    void SetUp() override {
        SandboxEffectsServicesTest::SetUp();
        light = GameObject::Create("ArenaLight")->AddComponent<Engine::Light>();
        light->color = Color::white;
        service = GameObject::Create("Lighting")->AddComponent<MonsterTruckLightingService>();
        service->SetDirectionalLight(light);
        service->ColorSequence() = {Color::red, Color::green, Color::blue};
    }

    /// Runs seconds of frames and says whether the light shows the colour.
    bool After(float seconds, Color colour) {
        // Time adds up across calls, so each duration counts from the end of the call before. The
        // frames are 0.1 s long: 4.9 s is 49 of them, with the added half guarding the cast
        // against 48.99.
        Frames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f);
        return Near(light->color, colour);
    }

    Engine::Light* light = nullptr;
    MonsterTruckLightingService* service = nullptr;
};

TEST_F(ArenaLightingTest, WithTheDefaultColourTheLoopWaitsAStepThenShowsEveryColourAndBack) {
    service->Initialize();
    service->StartLightingSequence(1.0f, true);
    // At speed 1 a step lasts 5 s: white is held until 5 s, then red is reached at 10, green at 15
    // and blue at 20. This looks at 4.9 s, just before the wait ends.
    EXPECT_TRUE(After(4.9f, Color::white)) << "the first step waits";
    EXPECT_TRUE(After(5.1f, Color::red));
    EXPECT_TRUE(After(5.0f, Color::green));
    EXPECT_TRUE(After(5.0f, Color::blue));
    // At 24.8 s the step from blue back to red is 0.2 s short of its end, too early for the 0.02
    // that Near allows, so the channels are compared with a margin of 0.05.
    Frames(48, 0.1f);
    EXPECT_NEAR(light->color.g, 0.0f, 0.05f) << "back to the first colour";
    EXPECT_NEAR(light->color.r, 1.0f, 0.05f);
    // The loop starts over from the light's colour at the show's start, without the wait.
    EXPECT_TRUE(After(5.2f, Color::red));
    EXPECT_TRUE(After(5.0f, Color::green));
    EXPECT_TRUE(service->Tweener().IsActive()) << "the loop has no end";
}

TEST_F(ArenaLightingTest, WithoutTheDefaultColourTheLoopStartsAtTheSecondAndTheSpeedShortensTheSteps) {
    service->Initialize();
    service->StartLightingSequence(2.0f, false);
    // Speed 2 halves the 5 s step to 2.5 s. The show starts on red, so green is the first target;
    // at 7.5 s green follows blue, with no step ending on red between them.
    EXPECT_TRUE(After(2.5f, Color::green));
    EXPECT_TRUE(After(2.5f, Color::blue));
    EXPECT_TRUE(After(2.5f, Color::green)) << "back to the second colour";

    service->StopLightingSequence(true);
    EXPECT_FALSE(service->Tweener().IsActive());
    EXPECT_EQ(light->color, Color::white) << "the default lighting is the colour cached at initialisation";
}

TEST_F(ArenaLightingTest, TheLasersTakeTheShowsAlphaAndTheIntroSwapsTheLaserGroups) {
    GameObject* machine = GameObject::Create("LaserMachine");
    auto* laser = machine->AddComponent<KOVA::WorldObjects::LaserMachineBehaviour>();
    auto* beam = GameObject::Create("Beam", machine->transform())->AddComponent<Engine::LineRenderer>();
    auto shared = std::make_shared<Engine::Material>("Unlit/Color");
    shared->SetColor(MonsterTruckLightingService::TintColor(), Color(0.2f, 0.4f, 0.6f, 0.3f));
    beam->setSharedMaterial(shared);
    // The empty entries, here and in the service's own list, must be skipped: the cached alpha has
    // to come from the beam behind them.
    laser->EditLineRenderers() = {nullptr, beam};
    service->LaserMachineBehaviours() = {nullptr, laser};
    GameObject* intro = GameObject::Create("IntroLasers");
    GameObject* gameplay = GameObject::Create("GameplayLasers");
    service->SetIntroLaserParent(intro->transform());
    service->SetGameplayLaserParent(gameplay->transform());
    service->Initialize();
    EXPECT_FLOAT_EQ(service->CachedLaserAlpha(), 0.3f);

    service->StartIntroLightingSequence();
    const Color tint = beam->material()->GetColor(MonsterTruckLightingService::TintColor());
    EXPECT_FLOAT_EQ(tint.a, 1.0f) << "the intro's alpha";
    EXPECT_FLOAT_EQ(tint.b, 0.6f) << "the colour stays";
    EXPECT_FLOAT_EQ(shared->GetColor(MonsterTruckLightingService::TintColor()).a, 0.3f) << "on the beam's own copy";
    EXPECT_TRUE(intro->activeSelf());
    EXPECT_FALSE(gameplay->activeSelf());
    EXPECT_TRUE(After(2.5f, Color::green)) << "the intro runs twice as fast without the default colour";

    service->StopLightingSequence(true);
    EXPECT_FLOAT_EQ(beam->material()->GetColor(MonsterTruckLightingService::TintColor()).a, 0.3f);
    EXPECT_FALSE(intro->activeSelf());
    EXPECT_TRUE(gameplay->activeSelf());
}

TEST_F(ArenaLightingTest, WithoutALightOrEnoughColoursThereIsNoShowAndNothingBreaks) {
    // Without a light there is nothing to colour: the start must leave the tween idle, and the
    // three calls after that check only have to run without a crash.
    service->SetDirectionalLight(nullptr);
    service->Initialize();
    service->StartLightingSequence(1.0f, true);
    EXPECT_FALSE(service->Tweener().IsActive());
    service->SetDefaultLighting();
    service->OnPause();
    service->OnResume();

    service->SetDirectionalLight(light);
    service->ColorSequence() = {Color::red};
    Engine::ScopedLogCapture log;
    service->StartLightingSequence(1.0f, false);
    EXPECT_FALSE(service->Tweener().IsActive()) << "one colour gives no show without the default";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "no colour to start from"));
}

TEST_F(SandboxEffectsServicesTest, TheHideListIsHiddenOnlyOnLowMemoryDevices) {
    auto* handler = GameObject::Create("Tiers")->AddComponent<SandboxTierHandler>();
    GameObject* crowd = GameObject::Create("Crowd");
    handler->LowEndToHide() = {crowd, nullptr};
    // Initialised first with no tier manager awake, which must not count as low memory; the second
    // call, further down, decides afresh.
    handler->Initialize();
    EXPECT_TRUE(crowd->activeSelf()) << "no tier manager awake";

    Engine::ScopedLogCapture log;
    GameObject* tiers = GameObject::Create("TierManager");
    // Kept inactive while the component is added and filled, so that it wakes only at
    // SetActive(true), with the matrices and the low-memory flag already set.
    tiers->SetActive(false);
    auto* manager = tiers->AddComponent<Tamsel::Racing::Tiers::TierManager>();
    manager->SetMatrices(nullptr, std::make_shared<Tamsel::Racing::Tiers::TierMatrix>());
    manager->SetHasLowMemory(true);
    tiers->SetActive(true);
    ASSERT_TRUE(Tamsel::Racing::Tiers::TierManager::IsLowMemoryDevice());
    handler->Initialize();
    EXPECT_FALSE(crowd->activeSelf());
}

TEST_F(SandboxEffectsServicesTest, TheParticleHandlerPlaysPooledEffectsByNameBetweenItsInitialisationAndItsCleanUp) {
    GameObject* effect = GameObject::Create("Dust");
    effect->AddComponent<Engine::ParticleSystem>();
    auto* handler = GameObject::Create("VFX")->AddComponent<SandboxVFXHandler>();
    handler->ParticlePools() = {{"Dust", effect, 2, false}};
    handler->Initialize();
    EXPECT_EQ(handler->ParticleProvider()->Effects("Dust").size(), 2u);
    // No frame runs between the three calls, so both pooled effects are still busy when the third
    // is asked for, and it is refused rather than taking one over.
    EXPECT_TRUE(handler->ParticleProvider()->PlayParticle("Dust", {1, 0, 2}));
    EXPECT_TRUE(handler->ParticleProvider()->PlayParticle("Dust", {3, 0, 2}));
    EXPECT_FALSE(handler->ParticleProvider()->PlayParticle("Dust", {5, 0, 2})) << "a pool of two, not stealing";

    handler->CleanUp();
    EXPECT_TRUE(handler->ParticleProvider()->Effects("Dust").empty());
}

}  // namespace
