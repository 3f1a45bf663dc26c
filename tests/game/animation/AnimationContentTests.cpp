/*
 * Loads shipped animation content by its content path, runs it for a set number of frames and
 * checks what has changed by then. The character controller is driven by a trigger, the path
 * follower by time alone, and the celebration template by both a clip event and a repeating timer.
 * The fixture registers the game's animation types before a test loads anything. The celebration
 * test also puts an effects handler into the shared racing services, which has to be there before
 * its trigger is set and is cleared at the end.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/ParticleSystem.h"
#include "game/animation/AnimationPlaySFX.h"
#include "game/animation/BezierPathObjectLoop.h"
#include "game/animation/GameAnimationTypes.h"
#include "game/framework/animation/AnimationStateBehaviour.h"
#include "game/framework/animation/AnimationUtility.h"
#include "game/framework/animation/PeriodicPlayParticles.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/ParticleEffect.h"
#include "game/rendering/VFXHandler.h"
#include "tests/game/framework/animation/AnimationStateTestSupport.h"

namespace {

class AnimationContentTest : public AnimationStateTesting::AnimationStateTest {
protected:
    void SetUp() override {
        AnimationStateTest::SetUp();
        Tamsel::Racing::RegisterGameAnimationTypes();
    }
};

}  // namespace

TEST_F(AnimationContentTest, TheStadiumCharacterControllerCarriesItsStatesAndBehaviours) {
    Engine::GameObject* go = Engine::GameObject::Create("Character");
    // The object stays inactive while the animator is added and given its controller, so the
    // animator first wakes with its states in place. The frame after activation lets it start
    // before its behaviours are read.
    go->SetActive(false);
    auto* animator = go->AddComponent<Engine::Animator>();
    auto controller = Engine::LoadRuntimeAnimatorController("Animation/Controllers/StadiumCharacter");
    ASSERT_TRUE(controller);
    animator->setRuntimeAnimatorController(controller);
    go->SetActive(true);
    Frame();

    std::vector<std::string> ids;
    for (auto* state : animator->GetBehaviours<KOVA::Animation::AnimationStateBehaviour>())
        ids.push_back(state->StateID());
    // The list is compared in order, so a state that is missing, added or moved fails here.
    EXPECT_EQ(ids, (std::vector<std::string>{"Idle", "Wave", "DanceA", "DanceB"}));
    auto* sounds = animator->GetBehaviour<KOVA::Animation::AnimationPlaySFX>();
    ASSERT_NE(sounds, nullptr);
    // Fatal on purpose, because the next line indexes the first entry.
    ASSERT_EQ(sounds->TimedSFXs().size(), 2u);
    EXPECT_TRUE(sounds->TimedSFXs()[0].IsRepeatableEachAnimationLoop);
    EXPECT_FLOAT_EQ(Tamsel::Racing::AnimationUtility::GetAnimationLength(animator, "Wave"), 1.5f);

    // Entering the celebrations draws a dance for the whole machine.
    animator->SetTrigger("Celebrate");
    // Ten steps of 0.05 s give the trigger half a second to reach a dance state. Either dance
    // passes, since the draw is not fixed by the test.
    Frames(10, 0.05f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("DanceA") ||
                animator->GetCurrentAnimatorStateInfo(0).IsName("DanceB"));
    const int dance = animator->GetInteger("DanceIndex");
    EXPECT_TRUE(dance == 0 || dance == 1);
}

TEST_F(AnimationContentTest, TheLoopingFollowerTemplateMovesAlongItsPath) {
    Engine::GameObject* root =
        Engine::Instantiate(Engine::Content::LoadTemplate("Templates/Animation/LoopingPathFollower"));
    ASSERT_NE(root, nullptr);
    Engine::Transform* follower = root->transform()->Find("Follower");
    ASSERT_NE(follower, nullptr);
    auto* loop = follower->gameObject()->GetComponent<Tamsel::BezierPathObjectLoop>();
    ASSERT_NE(loop, nullptr);
    ASSERT_NE(loop->Path.get(), nullptr);
    // Twenty steps of 0.1 s make two seconds of travel. The finite check catches a path evaluation
    // that yields NaN, and the distance check catches a follower that never moves.
    Frames(20, 0.1f);
    const Engine::Vector3 position = follower->position();
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.z));
    EXPECT_GT(loop->Distance(), 0.5f);
}

TEST_F(AnimationContentTest, TheCelebrationTemplateFiresItsParticleTriggersFromClipsAndTimers) {
    using Tamsel::Racing::RacingServices;
    Engine::GameObject* root =
        Engine::Instantiate(Engine::Content::LoadTemplate("Templates/Animation/CelebrationParticles"));
    ASSERT_NE(root, nullptr);
    // The root leaves the origin before any frame runs, so the position check further down can
    // tell an effect placed at the character from one left at the origin.
    root->transform()->setPosition({4.0f, 0.0f, 2.0f});
    // Gives null both for a missing node and for a node without a particle system, so one
    // assertion covers both.
    auto system = [root](const char* path) {
        Engine::Transform* node = root->transform()->Find(path);
        return node != nullptr ? node->gameObject()->GetComponent<Engine::ParticleSystem>() : nullptr;
    };
    Engine::ParticleSystem* confetti = system("Confetti");
    Engine::ParticleSystem* fireworks = system("Fireworks");
    Engine::ParticleSystem* trails = system("Fireworks/Trails");
    ASSERT_TRUE(confetti && fireworks && trails);
    EXPECT_FALSE(confetti->isPlaying() || fireworks->isPlaying() || trails->isPlaying()) << "nothing plays on awake";

    // The scene's effects pool, filled from the shipped explosion.
    auto* effects = Engine::GameObject::Create("Effects")->AddComponent<Tamsel::Racing::VFXHandler>();
    RacingServices::Set(effects);
    Tamsel::Racing::sParticlePool pool;
    pool.ParticleName = "ExplosionParticle";
    pool.EffectTemplate = Engine::Content::LoadTemplate("Templates/Effects/ExplosionParticle");
    effects->GetParticleProvider()->AddParticlePool(pool, effects->transform());
    // Taken before the trigger, so the test can watch this very instance. The checks after the
    // event rely on the pool playing the same one.
    Tamsel::Racing::ParticleEffect* pooled = effects->GetParticleProvider()->GetParticleSystem("ExplosionParticle", -1);
    ASSERT_NE(pooled, nullptr);

    // The wave clip's event at 0.75 s reaches both triggers on the character.
    auto* animator = root->transform()->Find("Character")->gameObject()->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    animator->SetTrigger("Wave");
    // Ten steps reach 0.5 s, short of the event at 0.75 s. The next ten reach 1.0 s and pass it.
    Frames(10, 0.05f);
    EXPECT_FALSE(confetti->isPlaying());
    Frames(10, 0.05f);
    EXPECT_TRUE(confetti->isPlaying());
    EXPECT_GT(confetti->particleCount(), 0);
    EXPECT_TRUE(pooled->isPlaying());
    EXPECT_EQ(pooled->transform()->position(), Engine::Vector3(4.0f, 1.0f, 2.0f)) << "at the character's anchor";
    EXPECT_FALSE(fireworks->isPlaying());

    // Every two seconds of unpaused time the fireworks go off, with their trails.
    Frames(24, 0.05f);  // 2.2 s
    // At 2.2 s the first two-second mark is 0.2 s behind, so the burst is still running.
    EXPECT_TRUE(fireworks->isPlaying());
    EXPECT_TRUE(trails->isPlaying());
    Frames(30, 0.05f);  // 3.7 s: the burst and its trails are over
    EXPECT_FALSE(fireworks->IsAlive());
    Frames(10, 0.05f);  // 4.2 s
    EXPECT_TRUE(fireworks->isPlaying()) << "and again";
    // The handler lives on an object of this test's engine, so the service entry is dropped with
    // the test.
    RacingServices::Clear();
}
