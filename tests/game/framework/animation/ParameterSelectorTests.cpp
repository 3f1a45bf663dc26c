/*
 * Tests the behaviours that choose animator parameters, triggers and sounds, and the components
 * that adjust a pose or a running speed. The behaviours are made from their fields and driven by
 * hand, and the result is read from the animator, the captured log or the list of played sounds.
 * Ranges with equal ends make a random choice predictable where the test needs one exact value. A
 * trigger set by a behaviour shows in the animator's state after the next Frame().
 */
#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "framework/audio/AudioManager.h"
#include "game/framework/animation/AnimationUpdaters.h"
#include "game/framework/animation/LoopStateBehaviours.h"
#include "game/framework/animation/ParameterSelectors.h"
#include "tests/game/framework/animation/AnimationStateTestSupport.h"

using AnimationStateTesting::AnimationStateTest;
using AnimationStateTesting::StateInfo;
using Engine::Animator;
using Engine::Vector3;
using KOVA::Animation::AnimationOffsetter;
using KOVA::Animation::ParameterSelector;
using KOVA::Animation::RandomAnimationSelector;
using KOVA::Animation::RandomFloatParameterSelector;
using KOVA::Animation::RunningAnimationUpdater;
using KOVA::Animation::TriggerAnimationAfterLoopCount;
using nlohmann::json;

TEST_F(AnimationStateTest, TheShuffleBagGivesWholeCyclesWithoutARepeatAcrossTheSeam) {
    // A fixed seed makes the 300 draws the same on every run.
    Engine::Random::InitState(7);
    // The range is given with its larger end first and must still yield 1, 2 and 3.
    auto selector = Make<ParameterSelector>("ParameterSelector", {{"m_ParameterRange", {3, 1}}});
    std::vector<int> values;
    for (int i = 0; i < 300; ++i) values.push_back(selector->GetNextValue());
    for (std::size_t cycle = 0; cycle < values.size(); cycle += 3) {
        std::vector<int> one(values.begin() + static_cast<long>(cycle), values.begin() + static_cast<long>(cycle) + 3);
        // Sorting removes the order within the cycle, so the comparison asks just whether each
        // value came once.
        std::sort(one.begin(), one.end());
        EXPECT_EQ(one, (std::vector<int>{1, 2, 3})) << "cycle at " << cycle;
    }
    std::set<int> firstOfCycle;
    // Values within a cycle are already known to differ, so what this adds is the seam, for
    // example between draws 2 and 3.
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_NE(values[i], values[i - 1]) << "at " << i;
    for (std::size_t i = 0; i < values.size(); i += 3) firstOfCycle.insert(values[i]);
    // Avoiding a repeat at the seam must not be done by always opening with the same value or by
    // leaving one out.
    EXPECT_EQ(firstOfCycle.size(), 3u) << "every value can open a cycle";

    // With one value in the range a repeat can't be avoided, so the rule about the seam has to
    // give way.
    auto single = Make<ParameterSelector>("ParameterSelector", {{"m_ParameterRange", {2, 2}}});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(single->GetNextValue(), 2);
}

TEST_F(AnimationStateTest, SelectorsWriteTheirParametersAtEntry) {
    Animator* animator = MakeAnimator();
    auto asInt =
        Make<ParameterSelector>("ParameterSelector", {{"m_ParameterName", "Pick"}, {"m_ParameterRange", {4, 4}}});
    asInt->OnStateEnter(*animator, StateInfo(0.0f), 0);
    EXPECT_EQ(animator->GetInteger("Pick"), 4);
    // The selector still draws a whole number, but the flag makes it write to a float parameter.
    auto asFloat = Make<ParameterSelector>(
        "ParameterSelector", {{"m_ParameterName", "PickF"}, {"m_ParameterRange", {5, 5}}, {"m_SetAsFloat", true}});
    asFloat->OnStateEnter(*animator, StateInfo(0.0f), 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("PickF"), 5.0f);
    auto randomFloat = Make<RandomFloatParameterSelector>(
        "RandomFloatParameterSelector", {{"m_ParameterName", "PickF"}, {"m_ParameterRange", {0.25, 0.5}}});
    // The values are random, so the test checks the bounds over several entries and not an exact
    // result.
    for (int i = 0; i < 20; ++i) {
        randomFloat->OnStateEnter(*animator, StateInfo(0.0f), 0);
        EXPECT_GE(animator->GetFloat("PickF"), 0.25f);
        EXPECT_LE(animator->GetFloat("PickF"), 0.5f);
    }
}

TEST_F(AnimationStateTest, ASelectorOnASubStateMachineWithoutItsFlagLogsOnceAndThenDrawsOnlyOnMachineEntry) {
    Animator* animator = MakeAnimator();
    auto selector =
        Make<ParameterSelector>("ParameterSelector", {{"m_ParameterName", "Pick"}, {"m_ParameterRange", {1, 3}}});
    Engine::ScopedLogCapture capture;
    // Both machine entries draw a value although the flag is missing, but the error is logged for
    // the first one alone.
    selector->OnStateMachineEnter(*animator, 0);
    selector->OnStateMachineEnter(*animator, 0);
    EXPECT_EQ(capture->Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(
        capture->Contains("[ParameterSelector] This object is a state machine, should have "
                          "m_IsSubStateMachine checked offline!"));
    EXPECT_EQ(selector->RemainingValues().size(), 1u) << "two draws of the cycle";
    // Once the selector has been entered as a machine, state entries inside it must not use up
    // values. Another draw would change the one value that remains of the three.
    selector->OnStateEnter(*animator, StateInfo(0.0f), 0);  // a state inside the machine: no draw
    EXPECT_EQ(selector->RemainingValues().size(), 1u);
}

TEST_F(AnimationStateTest, TriggersAfterLoopsAndRandomTriggersNeedNames) {
    Animator* animator = MakeAnimator();
    Frame();
    // Equal ends fix the number of loops at 2, and a single trigger name fixes the choice.
    auto afterLoops = Make<TriggerAnimationAfterLoopCount>(
        "TriggerAnimationAfterLoopCount", {{"m_LoopCountRange", {2, 2}}, {"m_RandomPossibleTriggers", {"Go"}}});
    afterLoops->OnStateEnter(*animator, StateInfo(0.0f), 0);
    EXPECT_EQ(afterLoops->NumLoopsForTrigger(), 2);
    // The times are passed in by hand in pairs around a loop point, so that the fraction falls:
    // 0.9 to 1.1 is the first loop and 1.9 to 2.1 the second.
    afterLoops->OnStateUpdate(*animator, StateInfo(0.9f), 0);
    afterLoops->OnStateUpdate(*animator, StateInfo(1.1f), 0);  // one loop: not yet
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    afterLoops->OnStateUpdate(*animator, StateInfo(1.9f), 0);
    afterLoops->OnStateUpdate(*animator, StateInfo(2.1f), 0);
    // The second loop set "Go", and this frame lets the animator act on it. The same wait after
    // the first loop left it in "Open".
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    auto none = Make<RandomAnimationSelector>("RandomAnimationSelector");
    EXPECT_EQ(none->GetRandomTrigger(), "");
    none->OnStateEnter(*animator, StateInfo(0.0f), 0);  // sets nothing
    auto wave = Make<RandomAnimationSelector>("RandomAnimationSelector", {{"m_TriggerNames", {"Wave"}}});
    // The animator is in "Idle" by now, so "Wave" takes it back to "Open". This also shows that
    // the selector sets its trigger on machine entry.
    wave->OnStateMachineEnter(*animator, 0);
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Open"));
}

TEST_F(AnimationStateTest, TheOffsetterClampsTheScaleAndRotationRatiosButNotThePosition) {
    Engine::GameObject* go = Engine::GameObject::Create("Posed");
    auto* offsetter = go->AddComponent<AnimationOffsetter>();
    go->transform()->setPosition({1.0f, 0.0f, 0.0f});
    go->transform()->setLocalScale({2.0f, 2.0f, 2.0f});
    offsetter->SetOffsets({0.0f, 1.0f, 0.0f}, 1.5f, Engine::Quaternion::Euler({0.0f, 90.0f, 0.0f}));
    offsetter->m_PositionRatio = 2.0f;
    offsetter->m_ScaleRatio = 2.0f;
    offsetter->m_RotationRatio = 0.5f;
    // The position ratio of 2 is used as it is: 0 + 2 * 1 = 2. The scale ratio of 2 counts as 1,
    // so the scale is 2 * 1.5 = 3. The rotation goes half of the way to 90 degrees.
    offsetter->LateUpdateOffsetter(0.0f);
    const Vector3 position = go->transform()->position();
    EXPECT_NEAR(position.y, 2.0f, 1e-5f) << "twice the offset";
    EXPECT_NEAR(go->transform()->localScale().x, 3.0f, 1e-5f) << "the multiplier once";
    EXPECT_NEAR(go->transform()->eulerAngles().y, 45.0f, 1e-3f);
    // The offset is added to the current pose, and nothing restores the pose between these calls,
    // so y goes from 2 to 4.
    offsetter->LateUpdateOffsetter(0.0f);
    EXPECT_NEAR(go->transform()->position().y, 4.0f, 1e-5f) << "each call adds";
}

TEST_F(AnimationStateTest, TheRunningUpdaterMeasuresSpeedOnlyOverPositiveFrameTimes) {
    Animator* animator = MakeAnimator();
    Animator* replacement = MakeAnimator("Replacement");
    Engine::GameObject* go = Engine::GameObject::Create("Runner");
    auto* updater = go->AddComponent<RunningAnimationUpdater>();
    updater->SetAnimator(animator);
    updater->Initialize(go->transform());
    go->transform()->setPosition({10.0f, 0.0f, 0.0f});
    // The object moved 10 units in 1 s since Initialize, and the ratio is capped at 1.
    updater->UpdateAnimation(1.0f);
    EXPECT_FLOAT_EQ(updater->SpeedRatio(), 1.0f) << "measured from the origin, capped";
    go->transform()->setPosition({10.5f, 0.0f, 0.0f});
    // A frame time of zero or less must keep the ratio and also the remembered position. If the
    // position were taken over here, the next update would measure no movement and give 0 instead
    // of 0.5.
    for (float dt : {0.0f, -1.0f}) {
        updater->UpdateAnimation(dt);
        EXPECT_FLOAT_EQ(updater->SpeedRatio(), 1.0f) << dt;
    }
    updater->UpdateAnimation(1.0f);
    EXPECT_FLOAT_EQ(updater->SpeedRatio(), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("RunSpeed"), 0.5f);
    // Resetting writes 0 to the animator's parameter, so the running speed does not linger there.
    updater->ResetParameter();
    EXPECT_FLOAT_EQ(animator->GetFloat("RunSpeed"), 0.0f);
    // The replacement is taken over even though null is passed as the old animator.
    updater->ReassignAnimator(nullptr, replacement);
    EXPECT_EQ(updater->Animator(), replacement);
}

TEST_F(AnimationStateTest, AThresholdSoundPlaysOncePerLoopOrOnceForTheAnimatorsLife) {
    Animator* animator = MakeAnimator();
    Tamsel::Audio::AudioManager* audio = Tamsel::Audio::AudioManager::Instance();
    // The lambda below uses this pointer without a check, so the test has to stop here if there is
    // no manager.
    ASSERT_NE(audio, nullptr);
    const auto played = [&] { return audio->PlayedSounds().size(); };
    const json fields = {{"m_RandomSFX", {"RXNA_UI_ButtonDown"}}, {"m_RandomSFXPlayOnAnimationTreshhold", 0.5}};

    auto once = Make<KOVA::Animation::AnimationPlaySFXOnThreshold>("AnimationPlaySFXOnThreshold", fields);
    // The manager is shared, so sounds played earlier have to be cleared before counting.
    audio->ClearPlayedSounds();
    once->OnStateEnter(*animator, StateInfo(0.0f), 0);
    // The sound plays at 0.6, the first update past 0.5. 1.7 passes the threshold in the second
    // loop, and 0.8 passes it after a new entry, but both stay silent.
    for (float t : {0.3f, 0.6f, 0.9f, 1.2f, 1.7f}) once->OnStateUpdate(*animator, StateInfo(t), 0);
    once->OnStateEnter(*animator, StateInfo(0.0f), 0);
    once->OnStateUpdate(*animator, StateInfo(0.8f), 0);
    EXPECT_EQ(played(), 1u) << "without every-loop: once for the animator's life";

    json everyLoop = fields;
    everyLoop["m_PlayRandomSFXEveryLoop"] = true;
    auto each = Make<KOVA::Animation::AnimationPlaySFXOnThreshold>("AnimationPlaySFXOnThreshold", everyLoop);
    audio->ClearPlayedSounds();
    each->OnStateEnter(*animator, StateInfo(0.0f), 0);
    // 0.4 -> 1.2 skips the threshold of the first loop: it plays at the loop point.
    for (float t : {0.3f, 0.4f, 1.2f, 1.6f, 1.9f}) each->OnStateUpdate(*animator, StateInfo(t), 0);
    // One sound comes at 1.2 for the first loop and one at 1.6 for the second. 1.9 is in a loop
    // that has already played its sound.
    EXPECT_EQ(played(), 2u);
}
