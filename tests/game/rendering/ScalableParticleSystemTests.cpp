// One particle system scaled by an intensity: the factor over its range
// (clamped), rates and bursts scaled from the authored values with the
// counts truncated into 16 bits, the start size, and auto-play.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/rendering/ParticleIntensities.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/ScalableParticleSystem.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;

// Drives one stopped particle system through a scalable component holding two settings, one for
// emission and one for start size. A test authors its values on the system first, calls Initialize
// to capture them, then calls SetIntensity and reads the result back from the same system. The
// settings scale the captured values and not the current ones, so repeated calls don't compound.
class ScalableParticleSystemTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderingTypes();
        Engine::GameObject* object = Engine::GameObject::Create("Wind");
        system = object->AddComponent<Engine::ParticleSystem>();
        // Starts from a stopped, empty system, so a later change of play state comes from the
        // test's own calls.
        system->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        scalable = object->AddComponent<ScalableParticleSystem>();
        emission = object->AddComponent<EmissionIntensity>();
        size = object->AddComponent<StartSizeIntensity>();
        // With both settings on one component, a single SetIntensity call moves the rates, the
        // bursts and the size together.
        scalable->AddSetting(emission);
        scalable->AddSetting(size);
    }

    Engine::ParticleSystem* system = nullptr;
    ScalableParticleSystem* scalable = nullptr;
    EmissionIntensity* emission = nullptr;
    StartSizeIntensity* size = nullptr;
};

TEST_F(ScalableParticleSystemTest, TheFactorScalesTheAuthoredRatesBurstsAndSize) {
    system->emission().rateOverTime = 10.0f;
    system->emission().SetBursts({Engine::Burst(0.0f, 3, 5)});
    system->main().startSize = 2.0f;
    scalable->SetIntensity(system, 1.0f, false);
    EXPECT_FLOAT_EQ(system->emission().rateOverTime.constant(), 10.0f) << "nothing before the capture";
    // The capture has to follow the authored values above, because they become the base that the
    // factor multiplies.
    scalable->Initialize(system);

    struct Case {
        float intensity, rate, size;
        short burstMin, burstMax;
    };
    // The factor runs from 1 to 2 with the intensity held in 0..1. At 0.5 it is 1.5, so the burst
    // of 3 to 5 becomes 4.5 and 7.5, cut to 4 and 7. The closing 0 comes after a doubled state and
    // must return to the authored numbers.
    for (const Case& c : {Case{0.5f, 15.0f, 3.0f, 4, 7}, Case{-1.0f, 10.0f, 2.0f, 3, 5}, Case{2.0f, 20.0f, 4.0f, 6, 10},
                          Case{0.0f, 10.0f, 2.0f, 3, 5}}) {
        SCOPED_TRACE(c.intensity);
        scalable->SetIntensity(system, c.intensity, false);
        EXPECT_FLOAT_EQ(system->emission().rateOverTime.constant(), c.rate);
        EXPECT_FLOAT_EQ(system->main().startSize.constant(), c.size);
        // An assert, because the next two lines index the first burst.
        ASSERT_EQ(system->emission().burstCount(), 1);
        EXPECT_EQ(system->emission().GetBursts()[0].minCount(), c.burstMin);
        EXPECT_EQ(system->emission().GetBursts()[0].maxCount(), c.burstMax);
    }

    // A factor that would overflow the counts stays inside the 16-bit range.
    emission->SetMultiplier({1.0f, 100000.0f});
    // At full intensity the factor is 100000, and 5 times that is 500000, which is held at 65535.
    scalable->SetIntensity(system, 1.0f, false);
    EXPECT_FLOAT_EQ(system->emission().GetBursts()[0].count.constantMax, 65535.0f);
    EXPECT_FLOAT_EQ(emission->ReferenceBursts()[0].count.constantMax, 5.0f) << "the authored bursts stay";
}

TEST_F(ScalableParticleSystemTest, ASystemWithoutBurstsHasOnlyItsRatesScaled) {
    system->emission().rateOverDistance = 4.0f;
    scalable->Initialize(system);
    // Full intensity doubles the rate over distance from 4 to 8, and the empty burst list has to
    // stay empty.
    scalable->SetIntensity(system, 1.0f, false);
    EXPECT_FLOAT_EQ(system->emission().rateOverDistance.constant(), 8.0f);
    EXPECT_EQ(system->emission().burstCount(), 0);
    EXPECT_TRUE(emission->ReferenceBursts().empty());
}

TEST_F(ScalableParticleSystemTest, AutoPlayStopsAtZeroAndStartsAboveIt) {
    scalable->Initialize(system);
    system->Play(true);
    // Play ran just before, so finding the system stopped shows that the zero intensity did it.
    scalable->SetIntensity(system, 0.0f, true);
    EXPECT_FALSE(system->isPlaying());
    scalable->SetIntensity(system, 0.0f, true);
    EXPECT_FALSE(system->isPlaying()) << "stays stopped";
    scalable->SetIntensity(system, 0.1f, true);
    EXPECT_TRUE(system->isPlaying());
}

}  // namespace
