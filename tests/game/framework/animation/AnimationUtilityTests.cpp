/*
 * Tests small animation helpers on objects built for each case. The flipper tests compare world
 * positions before and after a half turn, and the event tests send a call or message in and look
 * at what the subscribers recorded. The pulse and the periodic particles depend on time, so their
 * tests advance the engine in steps of 0.1 s and look at the state in between. The character bag
 * is shared by all swappers, so its test resets it before and after use.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/MessageTable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/animation/AnimationEventHandler.h"
#include "game/framework/animation/AnimationUtility.h"
#include "game/framework/animation/AnimatorStateMachineBehavior.h"
#include "game/framework/animation/BaggedCharacter.h"
#include "game/framework/animation/Flipper.h"
#include "game/framework/animation/PeriodicPlayParticles.h"
#include "game/framework/animation/RXTimedPulse.h"
#include "tests/game/framework/animation/AnimationStateTestSupport.h"

using AnimationStateTesting::AnimationStateTest;
using AnimationStateTesting::StateInfo;
using Engine::Vector3;
using Tamsel::Racing::AnimationEventHandler;
using Tamsel::Racing::AnimationUtility;
using Tamsel::Racing::AnimatorStateMachineBehavior;
using Tamsel::Racing::Flipper;
using Tamsel::Racing::RXTimedPulse;

namespace {

/// A flipper at (0, 0, 5) turned to `angle`, with one renderer child whose
/// local position is (1, 0, 0); the flipper is added last, so it collects it.
Flipper* MakeFlipper(float angle, Engine::Transform*& child) {
    Engine::GameObject* root = Engine::GameObject::Create("Flipped");
    // The depth of 5 keeps the root away from the world origin, so mirroring about the root's
    // depth gives another result than mirroring about zero.
    root->transform()->setPosition({0.0f, 0.0f, 5.0f});
    root->transform()->setEulerAngles({0.0f, angle, 0.0f});
    Engine::GameObject* layer = Engine::GameObject::Create("Layer");
    // The child does not keep its world position here; its place comes from the local position set
    // next.
    layer->transform()->SetParent(root->transform(), false);
    layer->transform()->setLocalPosition({1.0f, 0.0f, 0.0f});
    layer->AddComponent<Engine::MeshRenderer>();
    child = layer->transform();
    auto* flipper = root->AddComponent<Flipper>();
    flipper->Initialize();
    return flipper;
}

}  // namespace

TEST_F(AnimationStateTest, AFlipperMirrorsItsDepthsAndFlipsBack) {
    Engine::Transform* child = nullptr;
    Flipper* flipper = MakeFlipper(90.0f, child);
    // At 90 degrees the child's local x axis points along negative world z, so it stands at 5 - 1
    // = 4.
    const float initialDepth = child->position().z;
    EXPECT_NEAR(initialDepth, 4.0f, 1e-4f);
    flipper->FlipToReverse();
    EXPECT_NEAR(flipper->transform()->eulerAngles().y, 270.0f, 1e-3f);
    // The turn alone would put the child at z 6; the depth pass mirrors it about z 5.
    EXPECT_NEAR(child->position().z, 4.0f, 1e-4f);
    EXPECT_NEAR(child->position().x, 0.0f, 1e-4f);
    EXPECT_TRUE(flipper->IsFlipped());
    flipper->FlipToReverse();  // already there: nothing
    EXPECT_NEAR(child->position().z, 4.0f, 1e-4f);
    flipper->FlipToOriginal();
    EXPECT_NEAR(flipper->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(child->position().z, initialDepth, 1e-4f);
    // While flipped, z 4 at an angle of 270 needs a local x of -1. Getting 1 back shows that the
    // mirroring itself was undone, not just the turn.
    EXPECT_NEAR(child->localPosition().x, 1.0f, 1e-4f);
    EXPECT_FALSE(flipper->IsFlipped());
}

TEST_F(AnimationStateTest, ASecondFlipPastAWholeTurnIsRecognisedAsDone) {
    Engine::Transform* child = nullptr;
    Flipper* flipper = MakeFlipper(200.0f, child);
    flipper->FlipToReverse();  // asks for 380, the engine reports 20
    EXPECT_NEAR(flipper->transform()->eulerAngles().y, 20.0f, 1e-3f);
    const Vector3 flipped = child->position();
    // Comparing the reported 20 with the requested 380 as plain numbers would miss that the flip
    // is done. The child stands at about z 5.34 here, and mirroring it again would move it to
    // about 4.66.
    flipper->FlipToReverse();
    EXPECT_NEAR(child->position().z, flipped.z, 1e-4f) << "the depths are not mirrored again";
    EXPECT_NEAR(child->position().x, flipped.x, 1e-4f);
}

TEST_F(AnimationStateTest, AFlipperWithoutRenderersDoesNotTurn) {
    Engine::GameObject* root = Engine::GameObject::Create("Empty");
    auto* flipper = root->AddComponent<Flipper>();
    flipper->Initialize();
    // Without a renderer there is nothing to mirror, so the turn is skipped as well. Otherwise the
    // angle would read 180.
    flipper->FlipToReverse();
    EXPECT_NEAR(root->transform()->eulerAngles().y, 0.0f, 1e-4f);
}

TEST_F(AnimationStateTest, StateEntryAndExitAndClipEventsReachTheirSubscribers) {
    Engine::Animator* animator = MakeAnimator();
    // This behaviour does not belong to the animator's controller. Its hooks are called by hand
    // and the animator is just an argument.
    AnimatorStateMachineBehavior behaviour;
    std::vector<std::string> calls;
    behaviour.OnStateEnterAction.Add({&calls, [&] { calls.push_back("enter"); }});
    behaviour.OnStateExitAction.Add({&calls, [&] { calls.push_back("exit"); }});
    behaviour.OnStateEnter(*animator, StateInfo(0.0f), 0);
    behaviour.OnStateExit(*animator, StateInfo(1.0f), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"enter", "exit"}));

    Engine::GameObject* go = Engine::GameObject::Create("Listener");
    auto* handler = go->AddComponent<AnimationEventHandler>();
    std::vector<std::string> received;
    handler->OnAnimationEvenTriggered.Add(
        {&received, [&](const Engine::AnimationEvent& event) { received.push_back(event.stringParameter); }});
    Engine::AnimationEvent event;
    // The function name selects the method that receives the event, and the result of 1 from Send
    // means that one receiver took it.
    event.functionName = "AnimationEventTriggered";
    event.stringParameter = "Stomp";
    EXPECT_EQ(Engine::MessageTable::Send(go, event), 1);
    EXPECT_EQ(received, (std::vector<std::string>{"Stomp"}));
    handler->CleanUp();
    // The same event is sent again, but after CleanUp it no longer reaches the subscriber, so the
    // count stays at one.
    Engine::MessageTable::Send(go, event);
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(AnimationStateTest, AClipLengthComesFromTheFirstClipOfThatName) {
    // Two clips are called "Walk". A search that kept the last match would return 3 instead of
    // 1.5.
    const nlohmann::json doc = nlohmann::json::parse(R"({
      "name": "Lengths",
      "clips": [ { "name": "Walk", "length": 1.5 }, { "name": "Walk", "length": 3 }, { "name": "Run", "length": 0.5 } ],
      "layers": [ { "name": "Base Layer", "stateMachine": { "states": [
        { "name": "A", "motion": "Walk" }, { "name": "B", "motion": "Run" } ] } } ] })");
    Engine::GameObject* go = Engine::GameObject::Create("Lengths");
    auto* animator = go->AddComponent<Engine::Animator>();
    animator->setRuntimeAnimatorController(Engine::AnimatorController::FromJson(doc, "test"));
    EXPECT_FLOAT_EQ(AnimationUtility::GetAnimationLength(animator, "Walk"), 1.5f);
    EXPECT_FLOAT_EQ(AnimationUtility::GetAnimationLength(animator, "Run"), 0.5f);
    // An unknown clip and a null animator both give 0, so a caller can't tell them apart by the
    // result.
    EXPECT_FLOAT_EQ(AnimationUtility::GetAnimationLength(animator, "Swim"), 0.0f);
    EXPECT_FLOAT_EQ(AnimationUtility::GetAnimationLength(nullptr, "Walk"), 0.0f);
}

TEST_F(AnimationStateTest, SixSwappersShowSixCharacters) {
    using RXN::BaggedCharacter::BaggedCharacterData;
    using RXN::BaggedCharacter::BaggedCharacterSwapper;
    // The bag outlives the swappers that draw from it. Draws left over from elsewhere could put
    // the end of a cycle among these six and let a character appear twice.
    BaggedCharacterData::ResetBag();
    std::set<int> shown;
    for (int i = 0; i < 6; ++i) {
        auto* swapper = Engine::GameObject::Create("Sign")->AddComponent<BaggedCharacterSwapper>();
        // The character is already chosen when AddComponent returns. A repeated one would not
        // enlarge the set, so a size of 6 means six different characters.
        shown.insert(static_cast<int>(swapper->Character()));
    }
    EXPECT_EQ(shown.size(), 6u);
    BaggedCharacterData::ResetBag();
}

TEST_F(AnimationStateTest, ThePulseKeepsOrSetsItsCooldownAndReturnsToUnitScale) {
    Engine::GameObject* go = Engine::GameObject::Create("Pulse");
    // Starting from 2 shows that the pulse ends at unit scale and does not go back to the scale it
    // found.
    go->transform()->setLocalScale({2.0f, 2.0f, 2.0f});
    auto* pulse = go->AddComponent<RXTimedPulse>();
    EXPECT_TRUE(pulse->PulseTimer().IsStarted()) << "starts on awake";
    // A negative value starts the timer with the cooldown it already has, here 10. The 3 passed
    // next replaces it.
    pulse->StartPulseTimer(-1.0f);
    EXPECT_FLOAT_EQ(pulse->PulseCooldown(), 10.0f);
    pulse->StartPulseTimer(3.0f);
    EXPECT_FLOAT_EQ(pulse->PulseCooldown(), 3.0f);
    EXPECT_FLOAT_EQ(pulse->PulseTimer().TimeLeft(), 3.0f);
    // 29 steps make 2.9 s, just short of the cooldown of 3 s, and two more make 3.1 s. The checks
    // stay clear of exactly 3.0, where rounding could decide.
    Frames(29, 0.1f);
    EXPECT_FALSE(pulse->PulseSequence().IsActive()) << "still cooling down";
    Frames(2, 0.1f);
    EXPECT_TRUE(pulse->PulseSequence().IsActive());
    // 1.2 s covers the whole pulse but ends well before the next cooldown of 3 s does.
    Frames(12, 0.1f);  // the pulse takes 1 s
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(pulse->PulseTimer().IsStarted()) << "the cooldown started again";
}

TEST_F(AnimationStateTest, PeriodicParticlesReplayEveryWaitingTime) {
    Engine::GameObject* effectObject = Engine::GameObject::Create("Snow");
    auto* snow = effectObject->AddComponent<Engine::ParticleSystem>();
    // The effect must be stopped at first, so that finding it playing later means that the
    // periodic component started it.
    snow->Stop();
    Engine::GameObject* go = Engine::GameObject::Create("Menu");
    auto* periodic = go->AddComponent<RXMainMenu::Seasonal::PeriodicPlayParticles>();
    periodic->particles.emplace_back(snow);
    periodic->waitingTime = 1.0f;
    std::vector<int> playedAt;
    // 25 frames make 2.5 s, which leaves room for two plays one second apart.
    for (int frame = 1; frame <= 25; ++frame) {
        Frame(0.1f);
        if (snow->isPlaying()) {
            playedAt.push_back(frame);
            // Stopping it makes the next start visible. An effect left running would be recorded
            // on the following frames too.
            snow->Stop();
        }
    }
    ASSERT_GE(playedAt.size(), 2u) << "not at start without playOnStart, then once a second";
    // 1 s is 10 frames. One frame of slack allows for rounding in the summed steps.
    EXPECT_NEAR(playedAt[1] - playedAt[0], 10, 1);
    // The object is destroyed while it waits for its next play, and one more frame gives anything
    // still pending the chance to run.
    Engine::Object::Destroy(go);
    Frame(0.1f);
}
