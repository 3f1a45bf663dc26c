/*
 * Drives particle systems frame by frame through script calls and checks their life cycle:
 * playing, emission ending, the last particle dying, and the stop action. MakeSystem gives every
 * test the same short, seeded system in a stopped state, so the expected times can be worked out
 * from a 1 s cycle and 0.5 s lifetimes. Tests change modules before calling Play and then advance
 * time with Frame or Frames.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;

namespace {

class ParticleTest : public EngineTesting::EngineTest {
protected:
    /// A stopped system with one-second cycles of 0.5-second particles.
    ParticleSystem* MakeSystem(const char* name = "Sparks", Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent, false);
        auto* system = go->AddComponent<ParticleSystem>();  // plays on awake
        // Adding the component has already started it with default settings. Stopping and clearing
        // here lets the test begin with no particles and time at zero.
        system->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        auto& main = system->main();
        main.duration = 1.0f;
        main.loop = false;
        main.startLifetime = 0.5f;
        main.startSpeed = 2.0f;
        system->emission().rateOverTime = 10.0f;
        system->useAutoRandomSeed = false;
        system->randomSeed = 7;
        return system;
    }
};

}  // namespace

TEST_F(ParticleTest, FinishesPlayingAfterItsDurationAndLastLifetime) {
    ParticleSystem* system = MakeSystem();
    EXPECT_FALSE(system->IsAlive());
    system->Play();
    EXPECT_TRUE(system->isPlaying());
    Frames(5, 0.1f);
    EXPECT_GT(system->particleCount(), 0);
    EXPECT_NEAR(system->time(), 0.5f, 1e-4f);
    Frames(6, 0.1f);  // past the 1 s cycle: emission has ended, particles live on
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(system->IsAlive());
    Frames(5, 0.1f);  // 1.6 s: the last particle (born at 1.0 s) has died
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_FALSE(system->isPlaying());
    // The count is static, covering systems beyond this one, so zero shows that the finished
    // system is no longer being simulated.
    EXPECT_EQ(ParticleSystem::SimulatedCount(), 0);
}

TEST_F(ParticleTest, LiveParticlesAgeMoveAndCanBeRewritten) {
    ParticleSystem* system = MakeSystem();
    system->emission().rateOverTime = 0.0f;
    // One burst of five at time 0 with no steady rate gives the particles the same age, so the
    // checks on index 0 do not depend on emission order.
    system->emission().SetBursts({Burst(0.0f, 5.0f)});
    system->shape().enabled = false;  // from the origin along +z
    system->Play();
    Frame(0.1f);
    std::vector<ParticleSystem::Particle> particles;
    ASSERT_EQ(system->GetParticles(particles), 5);
    Frame(0.1f);
    system->GetParticles(particles);
    // Particles born in the first frame are not aged in it; only the second frame counts: 0.5 -
    // 0.1 = 0.4.
    EXPECT_NEAR(particles[0].remainingLifetime, 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(particles[0].startLifetime, 0.5f);
    EXPECT_NEAR(particles[0].position.z, 0.2f, 1e-4f);  // one step at 2 units/s
    particles[0].remainingLifetime = 0.0f;              // removed on write
    particles[1].position = {9, 9, 9};
    system->SetParticles(particles);
    EXPECT_EQ(system->particleCount(), 4);
    system->GetParticles(particles);
    // Removing the first particle moves the second to index 0, so the particle rewritten at index
    // 1 is now read there.
    EXPECT_EQ(particles[0].position, Vector3(9, 9, 9));
}

TEST_F(ParticleTest, StopBehavioursAndChildren) {
    ParticleSystem* parent = MakeSystem("Parent");
    ParticleSystem* child = MakeSystem("Child", parent->transform());
    parent->Play();  // with children
    EXPECT_TRUE(child->isPlaying());
    Frames(3, 0.1f);
    ASSERT_GT(child->particleCount(), 0);
    parent->Stop();  // stop emitting: the particles finish their lives
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_TRUE(parent->IsAlive());
    // 0.6 s outlasts the 0.5 s lifetime of a particle born just before the stop.
    Frames(6, 0.1f);
    EXPECT_FALSE(parent->IsAlive());

    parent->Play(false);
    Frames(2, 0.1f);
    // This also shows that Stop() reached the child. Left running, it would be 1.1 s in, with
    // particles from the end of its cycle still alive, and would count as playing.
    EXPECT_FALSE(child->isPlaying());
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->IsAlive());
    EXPECT_EQ(parent->particleCount(), 0);
}

TEST_F(ParticleTest, LoopingSystemsRunUntilStoppedAndStopActionsRunAtTheEnd) {
    ParticleSystem* system = MakeSystem();
    system->main().loop = true;
    system->Play();
    Frames(30, 0.1f);
    EXPECT_TRUE(system->IsAlive());
    // After 3 s of running, time() is the position within the 1 s cycle, not the total.
    EXPECT_LT(system->time(), 1.0f);  // wraps every cycle

    ParticleSystem* once = MakeSystem("Once");
    once->main().stopAction = ParticleSystemStopAction::Callback;
    int stopped = 0;
    once->stopped.Add([&](ParticleSystem*) { ++stopped; });
    once->Play();
    Frames(20, 0.1f);
    // 2 s is past the 1.5 s that the cycle and last lifetime take, and the callback has run once.
    EXPECT_EQ(stopped, 1);

    ParticleSystem* disabled = MakeSystem("Disabled");
    disabled->main().stopAction = ParticleSystemStopAction::Disable;
    disabled->Play();
    Frames(20, 0.1f);
    // Disable switches off the whole game object, not just the component.
    EXPECT_FALSE(disabled->gameObject()->activeSelf());
}

TEST_F(ParticleTest, SameSeedGivesTheSameParticles) {
    // The first system still exists while the second runs, so equal results also show that one
    // system does not draw from the other's random sequence.
    auto run = [&](const char* name) {
        ParticleSystem* system = MakeSystem(name);
        system->shape().shapeType = ParticleSystemShapeType::Sphere;
        system->Play();
        Frames(3, 0.1f);
        std::vector<ParticleSystem::Particle> particles;
        system->GetParticles(particles);
        return particles;
    };
    const auto a = run("A");
    const auto b = run("B");
    ASSERT_EQ(a.size(), b.size());
    // Without this, two empty lists would pass. The size check above keeps b[i] in range in the
    // loop.
    ASSERT_FALSE(a.empty());
    // Velocities are compared exactly, with no tolerance, because the same seed must repeat the
    // same arithmetic.
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].velocity, b[i].velocity);
}
