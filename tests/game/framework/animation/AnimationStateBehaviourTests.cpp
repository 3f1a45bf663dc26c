/*
 * Checks when state behaviours report loops and progression points, and how an event record turns
 * those reports into callbacks. Some tests call the enter, update and exit hooks by hand with
 * made-up state times, so the exact step between two updates is under control. The others let an
 * animator change state through its triggers and Frame(). A record goes through a fixed order:
 * fill its slots, bind them with SetAnimators, then call TriggerEvent, after which the state's own
 * events run the waiting callbacks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/animation/Animator.h"
#include "game/framework/animation/AnimationEventData.h"
#include "game/framework/animation/AnimationStateBehaviour.h"
#include "game/framework/animation/LoopableStateBehaviour.h"
#include "tests/game/framework/animation/AnimationStateTestSupport.h"

using AnimationStateTesting::AnimationStateTest;
using AnimationStateTesting::StateInfo;
using Engine::Animator;
using KOVA::Animation::AnimationEventData;
using KOVA::Animation::AnimationStateBehaviour;
using KOVA::Animation::LoopableStateBehaviour;
using KOVA::Animation::NamedCallback;
using nlohmann::json;

namespace {

/// Records the loop points and whether each came before the update's own work.
class LoopProbeBehaviour final : public LoopableStateBehaviour {
public:
    // Both hooks append to this one list, so the order of its entries shows which of them ran
    // first within an update.
    std::vector<std::string> calls;
    void OnStateUpdate(Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override {
        // The base update has to come first, because it is what calls OnLoopReached. Recording
        // "update" before it would turn the expected order "loop", "update" around.
        LoopableStateBehaviour::OnStateUpdate(animator, info, layer);
        calls.push_back("update");
    }
    void OnLoopReached(Animator&) override { calls.push_back("loop"); }
};

// One step of normalized time and what it must produce. `loops` counts calls of the loop hook and
// `loopCount` is the counter afterwards. They can differ: 0.2 to 1.5 moves the counter to 1
// without a call of the hook.
struct LoopCase {
    bool loop;
    float from, to;
    int loops;
    int loopCount;
    bool reached;
};

// An empty name is accepted on purpose: it makes a slot that SetAnimators leaves without an
// animator.
AnimationEventData::AnimationTrigger TriggerOf(const char* name, int animatorId = 0,
                                               std::vector<AnimationEventData::AnimationLayerWeightData> weights = {}) {
    AnimationEventData::AnimationTrigger trigger;
    trigger.m_TriggerName = name;
    trigger.m_AnimatorId = animatorId;
    trigger.m_LayerWeights = std::move(weights);
    return trigger;
}

// Returns the animator's own behaviour, so a handler added to it hears the real state changes. The
// id must match exactly and the first match wins. With no match the result is null, so callers
// that use it directly depend on the id being in the controller.
AnimationStateBehaviour* StateOf(Animator* animator, const std::string& id) {
    for (auto* behaviour : animator->GetBehaviours<AnimationStateBehaviour>())
        if (behaviour->StateID() == id) return behaviour;
    return nullptr;
}

}  // namespace

TEST_F(AnimationStateTest, LoopPointsAreReportedOnlyWhenALoopingStateFractionGoesDown) {
    Animator* animator = MakeAnimator();
    // What decides is the fraction of the time, not its whole part. From 0.2 to 1.5 the fraction
    // rises from 0.2 to 0.5, so nothing is reported. From 0.7 to 2.3 it falls from 0.7 to 0.3,
    // which gives one report although two whole loops were passed, while the counter still goes to
    // 2.
    const LoopCase cases[] = {
        {true, 0.95f, 1.05f, 1, 1, true},    // one loop point
        {false, 0.95f, 1.05f, 0, 1, false},  // a state that plays once never loops
        {true, 0.2f, 1.5f, 0, 1, false},     // more than a loop, but the fraction went up
        {true, 0.7f, 2.3f, 1, 2, true},      // more than a loop and the fraction went down
    };
    for (const LoopCase& c : cases) {
        // A new probe for each case, so that no loop count or previous time carries over from the
        // case before.
        LoopProbeBehaviour probe;
        probe.OnStateEnter(*animator, StateInfo(0.0f, c.loop), 0);
        // This update only sets the time that the next one is compared with. Its own "update"
        // entry is cleared afterwards, or the exact list comparison below would fail.
        probe.OnStateUpdate(*animator, StateInfo(c.from, c.loop), 0);
        probe.calls.clear();
        probe.OnStateUpdate(*animator, StateInfo(c.to, c.loop), 0);
        const auto loops = std::count(probe.calls.begin(), probe.calls.end(), "loop");
        EXPECT_EQ(loops, c.loops) << c.from << " -> " << c.to;
        EXPECT_EQ(probe.LoopCount(), c.loopCount);
        EXPECT_EQ(probe.LoopReachedThisUpdate(), c.reached);
        // The order matters just where a loop is expected: the loop hook must have run before the
        // derived class does its work for that update.
        if (c.loops == 1) {
            EXPECT_EQ(probe.calls, (std::vector<std::string>{"loop", "update"}));
        }
    }
}

TEST_F(AnimationStateTest, AProgressionPointFiresOncePerEntryAndOnlyWhileSomeoneListens) {
    Animator* animator = MakeAnimator();
    auto state = Make<AnimationStateBehaviour>(
        "AnimationStateBehaviour",
        {{"m_StateID", "Open"},
         {"m_ProgressionCallbackDatas", json::array({{{"m_CallBackID", "Mid"}, {"m_ThresholdRatio", 0.9}}})}});
    std::vector<float> fired;
    std::vector<std::string> events;
    state->OnStateEntered.Add({&events, [&](const std::string& id) { events.push_back("enter " + id); }});
    state->OnStateExited.Add({&events, [&](const std::string& id) { events.push_back("exit " + id); }});
    const AnimationStateBehaviour::ProgressionEvent::Handler listener(
        &fired, [&](const std::string& id, const std::string& point, float time) {
            EXPECT_EQ(id, "Open");
            EXPECT_EQ(point, "Mid");
            fired.push_back(time);
        });

    state->OnStateEnter(*animator, StateInfo(0.0f), 0);
    state->OnStateUpdate(*animator, StateInfo(0.95f), 0);  // passed, but nobody listens
    // A point passed without a listener is not marked as triggered. That is what lets the update
    // at 0.97 still deliver it.
    EXPECT_FALSE(state->ProgressionCallbackDatas()[0].HasTriggered());
    state->OnProgressionReached.Add(listener);
    state->OnStateUpdate(*animator, StateInfo(0.97f), 0);  // a late subscriber still gets it
    EXPECT_EQ(fired, (std::vector<float>{0.97f}));
    state->OnStateExit(*animator, StateInfo(1.0f), 0);

    // A new entry: 0.85 is before the point, 1.02 passes the loop point and
    // still counts the skipped point of the first loop; then nothing more.
    fired.clear();
    // Entry must clear the mark left by the firing at 0.97, or 1.02 would stay silent. A new loop
    // does not clear it: 1.95 has a fraction of 0.95, past the threshold of 0.9, and nothing
    // fires.
    state->OnStateEnter(*animator, StateInfo(0.0f), 0);
    for (float t : {0.85f, 1.02f, 1.5f, 1.95f, 2.4f}) state->OnStateUpdate(*animator, StateInfo(t), 0);
    EXPECT_EQ(fired, (std::vector<float>{1.02f}));
    EXPECT_EQ(events, (std::vector<std::string>{"enter Open", "exit Open", "enter Open"}));

    // Without m_TriggerOnce the point fires on every update past it.
    state->ProgressionCallbackDatas()[0].m_TriggerOnce = false;
    fired.clear();
    // 0.5 is before the point, and 0.92 and 0.99 are past it. 1.1 fires too, although its fraction
    // is 0.1, because that update crosses the loop point. 1.3 is an ordinary update before the
    // point again and stays silent.
    state->OnStateEnter(*animator, StateInfo(0.0f), 0);
    for (float t : {0.5f, 0.92f, 0.99f, 1.1f, 1.3f}) state->OnStateUpdate(*animator, StateInfo(t), 0);
    EXPECT_EQ(fired, (std::vector<float>{0.92f, 0.99f, 1.1f}));

    // The handlers refer to local variables of this test, so CleanUp has to let go of the
    // subscribers of the progression event and of the entry event alike.
    state->CleanUp();
    EXPECT_TRUE(state->OnProgressionReached.Empty());
    EXPECT_TRUE(state->OnStateEntered.Empty());
}

TEST_F(AnimationStateTest, AnEventRecordFiresItsTriggersAndRunsTheEndCallbackOnceAfterItsLayerWeights) {
    Animator* animator = MakeAnimator();
    // One frame puts the animator into "Open" before the record waits for that state to be left.
    Frame();
    AnimationEventData record;
    record.m_AnimationTriggers.push_back(TriggerOf("Go", 3, {{1, 0.25f}}));
    record.m_AnimationEndedCallback.m_CallbackStateID = "Open";
    record.m_AnimationEndedCallback.m_AnimatorId = 3;
    // The weight differs from the trigger's 0.25 so that the value seen later tells which of the
    // two was written last.
    record.m_AnimationEndedCallback.m_LayerWeights = {{1, 0.75f}};
    std::vector<int> asked;
    record.SetAnimators(
        [&](int id) {
            asked.push_back(id);
            return animator;
        },
        false);
    // The getter is asked once for the trigger and once for the end callback, each time with the
    // animator id stored in that slot.
    EXPECT_EQ(asked, (std::vector<int>{3, 3}));

    std::vector<float> weightsSeen;
    // The callback reads the weight at the moment it runs. If it ran before the slot applied its
    // weights, it would record 0.25 instead of 0.75.
    record.TriggerEvent([&] { weightsSeen.push_back(animator->GetLayerWeight(1)); });
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.25f) << "the trigger's layer weights";
    // The trigger and its weights take effect at once, but the end callback waits for "Open" to be
    // left.
    EXPECT_TRUE(record.m_AnimationEndedCallback.IsPending());
    Frame();  // "Go" takes the animator from Open to Idle
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(weightsSeen, (std::vector<float>{0.75f})) << "run once, after the slot's layer weights";
    EXPECT_FALSE(record.m_AnimationEndedCallback.IsPending());
    // After running, the slot has also removed its handler from the state, which is why a later
    // exit finds nothing to call.
    EXPECT_TRUE(StateOf(animator, "Open")->OnStateExited.Empty());

    // A second exit of Open runs nothing more.
    animator->SetTrigger("Wave");
    Frame();
    animator->SetTrigger("Go");
    Frame();
    EXPECT_EQ(weightsSeen.size(), 1u);
}

TEST_F(AnimationStateTest, SlotsBindOnlyWithTheirKeysAndRebindOnlyWhenForced) {
    Animator* first = MakeAnimator("First");
    Animator* second = MakeAnimator("Second");
    AnimationEventData record;
    record.m_AnimationTriggers.push_back(TriggerOf("Go"));
    record.m_AnimationTriggers.push_back(TriggerOf(""));
    record.m_ProgressionCallbacks.resize(2);
    record.m_ProgressionCallbacks[0].m_CallbackID = "Mid";
    record.m_ProgressionCallbacks[0].m_StateID = "Open";
    record.m_ProgressionCallbacks[1].m_CallbackID = "Mid";  // no state id: never bound
    record.SetAnimators([&](int) { return first; }, false);
    record.SetAnimators(nullptr, true);  // no getter: nothing changes
    EXPECT_EQ(record.m_AnimationTriggers[0].Animator(), first);
    // The getter offered an animator for this slot too, but an empty trigger name keeps it
    // unbound. The end callback below stays unbound in the same way, as it has no state id.
    EXPECT_EQ(record.m_AnimationTriggers[1].Animator(), nullptr);
    EXPECT_EQ(record.m_AnimationEndedCallback.m_Animator.get(), nullptr);
    EXPECT_EQ(record.m_ProgressionCallbacks[0].m_Animator.get(), first);
    EXPECT_EQ(record.m_ProgressionCallbacks[1].m_Animator.get(), nullptr);
    record.SetAnimators([&](int) { return second; }, false);
    EXPECT_EQ(record.m_AnimationTriggers[0].Animator(), first) << "a bound slot keeps its animator";
    // The force flag reaches trigger slots and progression slots alike, replacing an animator they
    // already hold.
    record.SetAnimators([&](int) { return second; }, true);
    EXPECT_EQ(record.m_AnimationTriggers[0].Animator(), second);
    EXPECT_EQ(record.m_ProgressionCallbacks[0].m_Animator.get(), second);
}

TEST_F(AnimationStateTest, AProgressionSlotTakesOnlyACallbackOfItsNameAndTheFirstOneWins) {
    Animator* animator = MakeAnimator();
    AnimationEventData record;
    record.m_ProgressionCallbacks.resize(1);
    // The callback id does two jobs: it selects the named callback passed to TriggerEvent and the
    // progression point to wait for. The state id selects the behaviour that reports the point.
    record.m_ProgressionCallbacks[0].m_CallbackID = "Mid";
    record.m_ProgressionCallbacks[0].m_StateID = "Open";
    record.SetAnimators([&](int) { return animator; }, false);
    std::vector<std::string> ran;
    const std::vector<NamedCallback> callbacks = {{"Other", [&] { ran.push_back("other"); }},
                                                  {"Mid", [&] { ran.push_back("first"); }},
                                                  {"Mid", [&] { ran.push_back("second"); }}};
    record.TriggerEvent(nullptr, &callbacks);
    AnimationStateBehaviour* open = StateOf(animator, "Open");
    ASSERT_NE(open, nullptr);
    // Two callbacks are named "Mid", yet the slot adds a single handler, for the first of them.
    EXPECT_EQ(open->OnProgressionReached.Count(), 1u);
    open->OnProgressionReached.Invoke("Open", "Elsewhere", 0.5f);  // another point: ignored
    EXPECT_TRUE(ran.empty());
    // The event is raised directly, so the animator's time plays no part. The first call runs the
    // callback and removes the handler, and the second call then finds no listener.
    open->OnProgressionReached.Invoke("Open", "Mid", 0.5f);
    open->OnProgressionReached.Invoke("Open", "Mid", 0.6f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(open->OnProgressionReached.Empty());
}

TEST_F(AnimationStateTest, AMissingStateIsAWarningAndTheSlotStaysIdle) {
    Animator* animator = MakeAnimator();
    AnimationEventData record;
    record.m_AnimationEndedCallback.m_CallbackStateID = "open";  // ids compare exactly
    record.m_ProgressionCallbacks.resize(1);
    // A callback named "End" is supplied below, so the warning can only be about the state's
    // missing point, not about a missing callback.
    record.m_ProgressionCallbacks[0].m_CallbackID = "End";  // Open has no point "End"
    record.m_ProgressionCallbacks[0].m_StateID = "Open";
    record.SetAnimators([&](int) { return animator; }, false);
    // Capturing starts after SetAnimators, so the warnings expected below must come from
    // TriggerEvent, where the states are looked up.
    Engine::ScopedLogCapture capture;
    const std::vector<NamedCallback> callbacks = {{"End", [] {}}};
    record.TriggerEvent([] {}, &callbacks);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Warning, "Callback open not found"));
    EXPECT_TRUE(capture->Contains(Engine::LogType::Warning, "Progression callback End not found"));
    // Neither slot may be left pending, because no event would ever come to finish it.
    EXPECT_FALSE(record.m_AnimationEndedCallback.IsPending());
    EXPECT_FALSE(record.m_ProgressionCallbacks[0].IsPending());
}

TEST_F(AnimationStateTest, ClearingOneRecordLeavesTheOtherRecordsWaitingOnTheSameState) {
    Animator* animator = MakeAnimator();
    Frame();
    // Binds the record but does not trigger it, so each record starts waiting from the variable it
    // stays in.
    const auto makeRecord = [&] {
        AnimationEventData record;
        record.m_AnimationEndedCallback.m_CallbackStateID = "Open";
        record.SetAnimators([&](int) { return animator; }, false);
        return record;
    };
    AnimationEventData cleared = makeRecord();
    AnimationEventData kept = makeRecord();
    std::vector<std::string> ran;
    cleared.TriggerEvent([&] { ran.push_back("cleared"); });
    kept.TriggerEvent([&] { ran.push_back("kept"); });
    std::vector<std::string> others;
    AnimationStateBehaviour* open = StateOf(animator, "Open");
    // A listener that belongs to no record. If clearing one record emptied the whole event, this
    // one would be lost together with `kept`.
    open->OnStateExited.Add({&others, [&](const std::string& id) { others.push_back(id); }});

    cleared.CleanUp();
    EXPECT_FALSE(cleared.m_AnimationEndedCallback.IsPending());
    animator->SetTrigger("Go");
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
    EXPECT_EQ(others, (std::vector<std::string>{"Open"}));
}

TEST_F(AnimationStateTest, ASmoothedParameterApproachesItsTargetWithoutOvershoot) {
    // The velocity is kept in the parameter between calls, so a single object has to serve the
    // whole run.
    AnimationEventData::sSmoothDampParameter parameter;
    parameter.m_SmoothDampTime = 0.2f;
    float previous = 0.0f;
    // 60 frames of 1/30 s make 2 s, ten times the smoothing time, which is enough to come within
    // 0.01 of the target.
    for (int frame = 0; frame < 60; ++frame) {
        Frame(1.0f / 30.0f);
        const float value = parameter.GetSmoothDampedValue(1.0f);
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 1.0f);
        previous = value;
    }
    EXPECT_NEAR(previous, 1.0f, 1e-2f);
    // The small negative margin allows for rounding. A clearly negative velocity would mean that
    // the value is turning back.
    EXPECT_GT(parameter.m_CurrentVelocity, -1e-3f);
}
