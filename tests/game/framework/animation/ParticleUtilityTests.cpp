#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Ease.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/animation/ParticleAngleSetter.h"
#include "game/framework/animation/ParticleAttractor.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Vector3;
using Particle = Engine::ParticleSystem::Particle;
using Tamsel::Racing::ParticleAngleSetter;
using Tamsel::Racing::ParticleAttractor;

class ParticleUtilityTest : public EngineTesting::EngineTest {
protected:
    /// A playing system that emits nothing by itself.
    static ParticleSystem* NewSystem(const char* name) {
        auto* system = GameObject::Create(name)->AddComponent<ParticleSystem>();
        system->emission().enabled = false;
        system->main().maxParticles = 16;
        system->Play();
        return system;
    }
    /// A particle of lifetime 1 at `age` seconds.
    static Particle At(Vector3 position, float age) {
        Particle p;
        p.position = position;
        p.startLifetime = 1.0f;
        p.remainingLifetime = 1.0f - age;
        return p;
    }
    static std::vector<Particle> Live(const ParticleSystem* system) {
        std::vector<Particle> out;
        system->GetParticles(out);
        return out;
    }

    void SetUp() override {
        EngineTest::SetUp();
        attractor = GameObject::Create("Attractor")->AddComponent<ParticleAttractor>();
        attractor->m_EaseType = Engine::Tweening::Ease::Linear;
        attractor->OnParticleReachedAttractor().Add(Tamsel::Delegate<void()>(this, [this] { ++reached; }));
    }

    ParticleAttractor* attractor = nullptr;
    int reached = 0;
};

TEST_F(ParticleUtilityTest, AttractorPullsByEasedAgeAboveTheThresholdAndKillsArrivals) {
    ParticleSystem* system = NewSystem("Sparks");
    system->SetParticles({At(Vector3(10, 0, 0), 0.25f),     // below the threshold: untouched
                          At(Vector3(10, 0, 0), 0.75f),     // r = 0.5: half way
                          At(Vector3(10, 0, 0), 0.99f),     // r > 0.95: dies
                          At(Vector3(0, 1.0f, 0), 0.6f)});  // r = 0.2, ends within 1 unit: dies
    attractor->ParticleSystems().push_back(system);
    attractor->SetMinimumThreshold(0.5f);

    attractor->UpdateAttract();
    const auto live = Live(system);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_FLOAT_EQ(live[0].position.x, 10.0f);
    EXPECT_NEAR(live[1].position.x, 5.0f, 1e-4f);
    EXPECT_EQ(reached, 2);
}

TEST_F(ParticleUtilityTest, AttractorWithThresholdOneNeverProducesNaN) {
    ParticleSystem* system = NewSystem("Sparks");
    system->SetParticles({At(Vector3(10, 0, 0), 0.5f), At(Vector3(10, 0, 0), 1.0f - 1e-7f)});
    attractor->ParticleSystems().push_back(system);
    attractor->SetMinimumThreshold(1.0f);

    attractor->UpdateAttract();
    const auto live = Live(system);
    ASSERT_EQ(live.size(), 2u);
    for (const auto& p : live) {
        EXPECT_FALSE(std::isnan(p.position.x));
        EXPECT_FLOAT_EQ(p.position.x, 10.0f);
    }
    EXPECT_EQ(reached, 0);

    Particle end = At(Vector3(10, 0, 0), 1.0f);  // eased age reaches 1: pulled all the way
    EXPECT_FLOAT_EQ(attractor->AttractRatio(end), 1.0f);
    EXPECT_FLOAT_EQ(attractor->AttractRatio(At(Vector3(), 0.9f)), 0.0f);
}

TEST_F(ParticleUtilityTest, AttractorSkipsStoppedSystemsWhenDisabledAndAfterCleanUp) {
    ParticleSystem* stopped = NewSystem("Stopped");
    ParticleSystem* playing = NewSystem("Playing");
    stopped->SetParticles({At(Vector3(10, 0, 0), 0.75f)});
    stopped->Pause();
    playing->SetParticles({At(Vector3(10, 0, 0), 0.75f)});
    attractor->ParticleSystems() = {stopped, playing};

    attractor->SetEnabled(false);
    attractor->UpdateAttract();
    EXPECT_FLOAT_EQ(Live(playing)[0].position.x, 10.0f);

    attractor->SetEnabled(true);
    attractor->UpdateAttract();
    EXPECT_FLOAT_EQ(Live(stopped)[0].position.x, 10.0f);
    EXPECT_NEAR(Live(playing)[0].position.x, 2.5f, 1e-4f);  // linear, no threshold: r = 0.75

    attractor->CleanUp();
    EXPECT_TRUE(attractor->ParticleSystems().empty());
    playing->SetParticles({At(Vector3(10, 0, 0), 0.99f)});
    attractor->ParticleSystems() = {playing};
    attractor->UpdateAttract();
    EXPECT_EQ(reached, 0);  // the subscriber went with the clean-up
}

TEST_F(ParticleUtilityTest, ParticlesPastTheBufferAreKeptNotKilled) {
    // The buffer has room for the first system's maximum (2); the second
    // system holds more, and those past the room stay as they were.
    ParticleSystem* small = NewSystem("Small");
    small->main().maxParticles = 2;
    ParticleSystem* big = NewSystem("Big");
    big->SetParticles({At(Vector3(10, 0, 0), 0.5f), At(Vector3(10, 0, 0), 0.5f), At(Vector3(10, 0, 0), 0.5f),
                       At(Vector3(10, 0, 0), 0.5f)});
    attractor->ParticleSystems() = {small, big};
    attractor->UpdateAttract();
    const auto live = Live(big);
    ASSERT_EQ(live.size(), 4u);
    EXPECT_NEAR(live[0].position.x, 5.0f, 1e-4f);
    EXPECT_NEAR(live[1].position.x, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(live[2].position.x, 10.0f);
    EXPECT_FLOAT_EQ(live[3].position.x, 10.0f);
}

TEST_F(ParticleUtilityTest, AngleSetterTurnsNewParticlesLikeTheNode) {
    ParticleSystem* system = NewSystem("Trail");
    system->main().startRotationX = Engine::MinMaxCurve(0.5f);
    GameObject* node = GameObject::Create("Emitter");
    node->SetActive(false);
    auto* setter = node->AddComponent<ParticleAngleSetter>();
    setter->m_Particle = system;
    node->transform()->setEulerAngles(Vector3(30, 45, 10));
    node->SetActive(true);
    EXPECT_FLOAT_EQ(setter->InitialXRotation(), 0.5f);

    Frame();
    constexpr float kDegToRad = 0.017453292f;
    EXPECT_NEAR(system->main().startRotationX.constant(), (0.5f + 30.0f) * kDegToRad, 1e-4f);
    EXPECT_NEAR(system->main().startRotationY.constant(), 45.0f * kDegToRad, 1e-4f);
    EXPECT_NEAR(system->main().startRotationZ.constant(), 10.0f * kDegToRad, 1e-4f);

    system->Pause();
    node->transform()->setEulerAngles(Vector3(0, 90, 0));
    Frame();
    EXPECT_NEAR(system->main().startRotationY.constant(), 45.0f * kDegToRad, 1e-4f);  // not playing: left alone
}

}  // namespace
