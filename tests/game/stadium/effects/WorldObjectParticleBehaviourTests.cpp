// The world objects' particle behaviour: a pooled effect at its anchor or on
// the collider's bounds nearest the current truck (nothing without a truck),
// and its own systems played, one at random, or stopped.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/rendering/ParticleEffect.h"
#include "game/stadium/effects/SandboxEffectsTypes.h"
#include "game/stadium/effects/SandboxVFXHandler.h"
#include "game/stadium/effects/WorldObjectParticleBehaviour.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using KOVA::WorldObjects::WorldObjectParticleBehaviour;

// Checks the two ways a world object's behaviour plays particles. In the pooled way the behaviour
// asks the effects handler for a named effect, and the current truck from the character service
// decides where it goes on a collider. In the other way it plays or stops systems added to it
// directly. The fixture registers both services in the locator, and the handler must be set up
// before a pooled behaviour is triggered.
class WorldObjectParticleTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KOVA::RegisterSandboxEffectsTypes();
        GameObject* dust = GameObject::Create("Dust");
        dust->AddComponent<Engine::ParticleSystem>();
        m_Handler = GameObject::Create("VFX")->AddComponent<KOVA::Services::SandboxVFXHandler>();
        m_Handler->ParticlePools() = {{"Dust", dust, 1, false}};
        m_Handler->Initialize();
        KOVA::Services::Locator::Set(m_Handler);
        m_Characters = GameObject::Create("Characters")->AddComponent<KOVA::Characters::CharacterService>();
        KOVA::Services::Locator::Set(m_Characters);
        m_Anchor = GameObject::Create("Anchor")->transform();
        m_Anchor->setPosition({1, 2, 3});
    }
    void TearDown() override {
        // The handler cleans up while its objects still exist, and the locator is emptied so that
        // the next test finds no service from this one.
        m_Handler->CleanUp();
        KOVA::Services::Locator::Clear();
        EngineTest::TearDown();
    }
    // Everything is configured before Initialize. With a null collider the effect goes to the
    // anchor.
    WorldObjectParticleBehaviour* Pooled(Engine::Collider* collider = nullptr) {
        auto* behaviour = GameObject::Create("Sparks")->AddComponent<WorldObjectParticleBehaviour>();
        behaviour->SetUsePooledParticles(true);
        behaviour->SetParticleName("Dust");
        behaviour->SetAnchor(m_Anchor);
        behaviour->SetCollider(collider);
        behaviour->Initialize(nullptr);
        return behaviour;
    }
    // Looks the effect up afresh on each call and needs at least one under "Dust", since front()
    // of an empty list is undefined.
    Tamsel::Racing::ParticleEffect* Effect() { return m_Handler->ParticleProvider()->Effects("Dust").front().get(); }

    KOVA::Services::SandboxVFXHandler* m_Handler = nullptr;
    KOVA::Characters::CharacterService* m_Characters = nullptr;
    Engine::Transform* m_Anchor = nullptr;
};

TEST_F(WorldObjectParticleTest, APooledEffectPlaysAtTheAnchorOrOnTheBoundsNearestTheTruck) {
    Pooled()->TriggerBehavior();
    EXPECT_TRUE(Effect()->ParticleSystem()->isPlaying());
    EXPECT_EQ(Effect()->transform()->position(), Engine::Vector3(1, 2, 3));
    Effect()->Stop();
    // The effect is stopped and handed back so that the next trigger starts from an idle pool.
    // Left playing, it would fail the check that nothing plays without a truck.
    m_Handler->ParticleProvider()->ReturnParticleSystem(Effect(), true);

    auto* box = GameObject::Create("Box")->AddComponent<Engine::BoxCollider>();
    box->setSize({2, 2, 2});
    // This behaviour has the anchor at (1, 2, 3) as well, so the position checked at the end also
    // shows that the collider wins over the anchor.
    WorldObjectParticleBehaviour* onBox = Pooled(box);
    onBox->TriggerBehavior();
    EXPECT_FALSE(Effect()->ParticleSystem()->isPlaying()) << "no current truck: nothing plays";

    GameObject* truckNode = GameObject::Create("Truck");
    // The box is 2 wide around the origin and so spans -1 to 1 on each axis. Clamping (5, 0, 0) to
    // that gives (1, 0, 0).
    truckNode->transform()->setPosition({5, 0, 0});
    auto* truck = truckNode->AddComponent<KOVA::Characters::Character>();
    m_Characters->SetAsCurrentCharacter(truck);
    onBox->TriggerBehavior();
    EXPECT_TRUE(Effect()->ParticleSystem()->isPlaying());
    EXPECT_EQ(Effect()->transform()->position(), Engine::Vector3(1, 0, 0)) << "the bounds' point nearest the truck";
}

TEST_F(WorldObjectParticleTest, OwnSystemsPlayAllOrOneAtRandomAndStopByTheirFlags) {
    auto* behaviour = GameObject::Create("Fountain")->AddComponent<WorldObjectParticleBehaviour>();
    Engine::ParticleSystem* systems[3];
    for (auto*& system : systems) {
        system = GameObject::Create("Jet")->AddComponent<Engine::ParticleSystem>();
        // Stopped first, so that a system found playing later was started by the trigger.
        system->Stop();
        behaviour->AddParticleSystem(system);
    }
    behaviour->Initialize(nullptr);
    behaviour->TriggerBehavior();
    for (auto* system : systems) EXPECT_TRUE(system->isPlaying());
    // With this flag set, the same trigger call stops the systems instead of playing them.
    behaviour->SetStopOnTrigger(true);
    behaviour->TriggerBehavior();
    for (auto* system : systems) EXPECT_FALSE(system->isPlaying());

    // All three systems are stopped at this point, so the count below comes from this one trigger
    // alone.
    behaviour->SetStopOnTrigger(false);
    behaviour->SetPlayRandomParticle(true);
    behaviour->TriggerBehavior();
    int playing = 0;
    for (auto* system : systems) playing += system->isPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 1);
    behaviour->SetStopParticleOnDeactivate(true);
    behaviour->DeactivateBehavior();
    for (auto* system : systems) EXPECT_FALSE(system->isPlaying());
}

}  // namespace
