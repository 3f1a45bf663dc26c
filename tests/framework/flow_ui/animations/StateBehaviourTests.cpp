/*
 * Tests the behaviours attached to animator states, in two ways. Some tests build a behaviour
 * through the factory and call its state callbacks by hand with made-up state info, which gives
 * exact control over the normalized time. The others place behaviours in a controller document or
 * add components to the animated object, then run frames and let the animator make the calls. In
 * both, handlers write into local lists or counters that the test compares at the end, so those
 * handlers must not be called once the test has returned.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/MessageTable.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/content/DataAsset.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/animations/behaviours/AnimatorMoment.h"
#include "framework/flow_ui/animations/behaviours/AnimatorStateEventHandler.h"
#include "framework/flow_ui/animations/behaviours/AnimatorStateEventInvoker.h"
#include "framework/flow_ui/animations/behaviours/AnimatorStateEventInvokerBehaviour.h"
#include "framework/flow_ui/animations/behaviours/IntParameterRandomizer.h"
#include "framework/flow_ui/animations/behaviours/PeriodicTrigger.h"
#include "framework/flow_ui/animations/behaviours/RandomScriptableEventInvoker.h"
#include "tests/framework/flow_ui/animations/AnimationTestSupport.h"

using namespace Tamsel::Animations;
using namespace Tamsel::Animations::Behaviours;
using Engine::Animator;
using Engine::AnimatorStateInfo;
using nlohmann::json;

namespace {

// S and T, each with an invoker raising every call; a trigger Go crossfades
// from S to T over 0.25 s.
json TwoStateController(json sBehaviours = json::array(), json tBehaviours = json::array()) {
    // Only Go drives a transition. Other, Mood and Count are not used by any condition, so a test
    // can set them without changing the state, and Other stays set until something resets it.
    json doc = json::parse(R"({
      "name": "TwoStates",
      "parameters": [ { "name": "Go", "type": "Trigger" }, { "name": "Other", "type": "Trigger" },
                      { "name": "Mood", "type": "Float" }, { "name": "Count", "type": "Int" } ],
      "clips": [ { "name": "S", "length": 1, "isLooping": true }, { "name": "T", "length": 1, "isLooping": true } ],
      "layers": [ { "name": "Base Layer", "stateMachine": {
        "states": [ { "name": "S", "motion": "S",
                      "transitions": [ { "destinationState": "T", "duration": 0.25,
                                         "conditions": [ { "mode": "If", "parameter": "Go" } ] } ] },
                    { "name": "T", "motion": "T" } ] } } ] })");
    // Behaviours are filled in by position, state 0 being S and state 1 being T, so the states in
    // the text above have to keep that order. By default both get an empty list.
    doc["layers"][0]["stateMachine"]["states"][0]["behaviours"] = std::move(sBehaviours);
    doc["layers"][0]["stateMachine"]["states"][1]["behaviours"] = std::move(tBehaviours);
    return doc;
}

// Takes the bare type name and adds the namespace under which the factory looks it up.
json Behaviour(const char* type, json fields) {
    return {{"type", std::string("Tamsel.Animations.Behaviours.") + type}, {"fields", std::move(fields)}};
}

// Makes the info of state S for calls by hand. The whole part of normalizedTime is the number of
// finished passes and the fraction is the place within the current one: 1.1 is a tenth into the
// second pass.
AnimatorStateInfo Info(float normalizedTime, bool loop = true) {
    AnimatorStateInfo info;
    info.shortNameHash = Animator::StringToHash("S");
    info.fullPathHash = Animator::StringToHash("Base Layer.S");
    info.normalizedTime = normalizedTime;
    info.loop = loop;
    return info;
}

// Gives the tests an active animator for a controller document, or a single behaviour that no
// controller owns.
class StateBehaviourTest : public AnimationTesting::AnimationTest {
protected:
    static Animator* MakeAnimator(const json& controller, const char* name = "Actor") {
        Engine::GameObject* go = MakeAnimated(Engine::AnimatorController::FromJson(controller, "test"), name);
        go->SetActive(true);
        return go->GetComponent<Animator>();
    }
    /// A behaviour of the type with its fields read, as a controller makes it.
    template <typename T>
    static std::unique_ptr<T> Make(const char* type, json fields) {
        // Goes through the factory so that the fields are read from JSON just as for a controller.
        // T may be a base class of the named type, as with AnimatorModifier for a randomizer; a
        // type that does not fit T gives a null pointer.
        Engine::StateMachineBehaviourData data;
        data.typeName = std::string("Tamsel.Animations.Behaviours.") + type;
        data.fields = std::make_shared<const json>(std::move(fields));
        auto made = Engine::StateMachineBehaviourFactory::Create(data, "test");
        EXPECT_TRUE(made);
        return std::unique_ptr<T>(dynamic_cast<T*>(made.release()));
    }
};

}  // namespace

TEST_F(StateBehaviourTest, IterationsCountWholePassesAndLoopsAreRaisedWhenTheFractionGoesBack) {
    Animator* animator = MakeAnimator(TwoStateController());
    auto invoker = Make<AnimatorStateEventInvoker>("AnimatorStateEventInvoker", json::object());
    int loops = 0;
    invoker->Looped.Add(Events::AnimatorStateEvent(
        &loops, [&](IAnimatorBehaviour* sender, const Events::IAnimatorStateEventArgs* args) {
            EXPECT_EQ(sender, invoker.get());
            // Looped carries the info of the update that found the loop, here 1.1, and not that of
            // the update before it at 0.7.
            EXPECT_FLOAT_EQ(args->StateInfo().normalizedTime, 1.1f);
            ++loops;
        }));
    invoker->OnStateEnter(*animator, Info(0.2f), 0);
    std::vector<int> iterations;
    // The fraction falls from 0.7 to 0.1 between these two updates, which is the loop. The whole
    // part of the time gives the iterations 0 and 1.
    for (float t : {0.7f, 1.1f}) {
        invoker->OnStateUpdate(*animator, Info(t), 0);
        iterations.push_back(invoker->Iteration());
    }
    EXPECT_EQ(iterations, (std::vector<int>{0, 1}));
    EXPECT_EQ(loops, 1);
    invoker->OnStateUpdate(*animator, Info(2.5f, false), 0);
    // From 2.5 to 3.1 the fraction falls from 0.5 to 0.1, which would count as a loop if the state
    // were a looping one.
    invoker->OnStateUpdate(*animator, Info(3.1f, false), 0);
    EXPECT_EQ(loops, 1) << "a state that does not loop never loops";
    // Dispose drops the subscribers, which matters because they refer to locals of this test.
    invoker->Dispose();
    EXPECT_TRUE(invoker->Looped.Empty());
}

TEST_F(StateBehaviourTest, AMomentFiresOnceInEveryIntervalthIterationOrOncePerEntry) {
    Animator* animator = MakeAnimator(TwoStateController());
    // Enters the state once, plays six passes and returns the iterations in which the moment
    // fired.
    const auto run = [&](AnimatorMoment& moment) {
        std::vector<int> fired;
        // The same moment can be run twice, and the handler left by the previous run refers to a
        // list that no longer exists. It has to be cleared before the next entry.
        moment.Triggered.Clear();
        moment.Triggered.Add(
            Events::AnimatorStateEvent(&fired, [&](IAnimatorBehaviour* sender, const Events::IAnimatorStateEventArgs*) {
                fired.push_back(sender->Iteration());
            }));
        moment.OnStateEnter(*animator, Info(0.0f), 0);
        // Each pass is sampled before the moment at 0.5 and twice after it. The moment is due at
        // 0.55, and the sample at 0.8 must not fire it a second time.
        for (int pass = 0; pass < 6; ++pass)
            for (float at : {0.2f, 0.55f, 0.8f})
                moment.OnStateUpdate(*animator, Info(static_cast<float>(pass) + at), 0);
        return fired;
    };
    // With an interval of 2, iterations 0, 2 and 4 of the six passes count and 1, 3 and 5 are
    // skipped.
    auto everySecond = Make<AnimatorMoment>("AnimatorMoment", {{"_normalizedTime", 0.5}, {"_iterationInterval", 2}});
    EXPECT_EQ(run(*everySecond), (std::vector<int>{0, 2, 4}));
    auto oneShot = Make<AnimatorMoment>("AnimatorMoment", {{"_normalizedTime", 0.5}, {"_isOneShot", true}});
    EXPECT_EQ(run(*oneShot), (std::vector<int>{0}));
    EXPECT_EQ(run(*oneShot), (std::vector<int>{0})) << "a new entry arms it again";
    // An interval of 0 means the first iteration only, and not every one.
    auto firstOnly = Make<AnimatorMoment>("AnimatorMoment", {{"_normalizedTime", 0.5}, {"_iterationInterval", 0}});
    EXPECT_EQ(run(*firstOnly), (std::vector<int>{0}));

    // The parameter's range includes its minimum and excludes its maximum.
    auto gated = Make<AnimatorMoment>("AnimatorMoment", {{"_normalizedTime", 0.5},
                                                         {"_useParameter", true},
                                                         {"_parameterName", "Mood"},
                                                         {"_parameterMinValue", 1.0},
                                                         {"_parameterMaxValue", 2.0}});
    // Mood equal to the maximum is outside the range, so none of the six passes fires. Equal to
    // the minimum it is inside, and with no interval given each of the six fires.
    animator->SetFloat("Mood", 2.0f);
    EXPECT_TRUE(run(*gated).empty());
    animator->SetFloat("Mood", 1.0f);
    EXPECT_EQ(run(*gated).size(), 6u);
}

TEST_F(StateBehaviourTest, RandomizersWriteTheirParameterWithinRangeAndCanRefuseRepeats) {
    Animator* animator = MakeAnimator(TwoStateController());
    // A fixed seed keeps the draws the same from run to run.
    Engine::Random::InitState(7);
    // The range holds the single value 3 while repeats are refused. The refusal cannot be met
    // here, so the randomizer has to give way and write 3 again instead of searching for another
    // value.
    auto single = Make<IntParameterRandomizer>(
        "IntParameterRandomizer", {{"_parameter", {{"_name", "Count"}, {"_hash", Animator::StringToHash("Count")}}},
                                   {"_minValue", 3},
                                   {"_maxValue", 3},
                                   {"_isConsecutiveRepeatValid", false},
                                   {"_flags", 2}});
    for (int i = 0; i < 3; ++i) {
        single->OnStateEnter(*animator, Info(0.0f), 0);
        EXPECT_EQ(animator->GetInteger("Count"), 3);
    }
    // With only 1 and 2 to choose from and no repeats, the values must alternate. This also shows
    // that the integer maximum is included: without it only 1 would be left, and it would repeat.
    auto pair = Make<IntParameterRandomizer>(
        "IntParameterRandomizer", {{"_parameter", {{"_name", "Count"}, {"_hash", Animator::StringToHash("Count")}}},
                                   {"_minValue", 1},
                                   {"_maxValue", 2},
                                   {"_isConsecutiveRepeatValid", false},
                                   {"_flags", 32}});
    std::vector<int> values;
    for (int i = 0; i < 6; ++i) {
        pair->OnStateUpdate(*animator, Info(0.1f * static_cast<float>(i)), 0);
        values.push_back(animator->GetInteger("Count"));
    }
    // Compares neighbours only, since either value may come first.
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_NE(values[i], values[i - 1]) << i;
    // The flags of this randomizer select the update call, so an exit must leave the parameter as
    // the last update wrote it.
    pair->OnStateExit(*animator, Info(0.0f), 0);  // not a selected call
    EXPECT_EQ(animator->GetInteger("Count"), values.back());

    // Held through the base class, as the test needs only the state callbacks and Apply. Twenty
    // draws are checked against both ends of the range.
    auto floats = Make<AnimatorModifier>(
        "FloatParameterRandomizer", {{"_parameter", {{"_name", "Mood"}, {"_hash", Animator::StringToHash("Mood")}}},
                                     {"_minValue", 0.25},
                                     {"_maxValue", 0.5},
                                     {"_flags", 4}});
    for (int i = 0; i < 20; ++i) {
        floats->OnStateExit(*animator, Info(0.0f), 0);
        EXPECT_GE(animator->GetFloat("Mood"), 0.25f);
        EXPECT_LE(animator->GetFloat("Mood"), 0.5f);
    }
    EXPECT_THROW(floats->Apply(nullptr), Tamsel::ArgumentNullException);

    // No trigger is named in the fields, so clearing both Go and Other shows that the modifier
    // goes through the animator's parameters by itself.
    auto reset = Make<AnimatorModifier>("ResetTriggerModifier", {{"_resetAllTriggers", true}, {"_flags", 64}});
    animator->SetTrigger("Go");
    animator->SetTrigger("Other");
    reset->OnStateMachineEnter(*animator, 0);
    // GetBool reads whether a trigger is still set.
    EXPECT_FALSE(animator->GetBool("Go"));
    EXPECT_FALSE(animator->GetBool("Other"));
}

TEST_F(StateBehaviourTest, RandomEventsAreEachDrawnOnceBeforeAnyIsDrawnAgain) {
    using Channel = RandomScriptableEventInvoker::Channel;
    std::map<const void*, int> raised;
    std::vector<Channel> options;
    for (int i = 0; i < 3; ++i) {
        auto channel = Engine::DataAsset::CreateInstance<Events::ScriptableAnimatorStateEvent>();
        // The channel's address serves as its key in the counts. It stays valid because the
        // options list below holds the channel.
        const void* key = channel.get();
        channel->Invoked.Add({key, [&raised, key](const Events::IAnimatorStateEventArgs*) { ++raised[key]; }});
        options.push_back(channel);
    }
    std::vector<Channel> discards;
    // The invoker draws from the generator it is given, so the seed here fixes the sequence.
    Engine::RandomGenerator random(11);
    for (int round = 1; round <= 4; ++round) {
        // Three calls use up the three options. Whatever the order of the draws, each channel must
        // have been raised exactly once more by the end of the round.
        for (int call = 0; call < 3; ++call) RandomScriptableEventInvoker::InvokeRandom(&random, &options, &discards);
        ASSERT_EQ(raised.size(), 3u);
        for (const auto& [channel, count] : raised) EXPECT_EQ(count, round) << "round " << round;
        // The discards are put back at the end of the call that draws the last option, not at the
        // start of the next one. Between rounds the options are therefore full and the discards
        // empty.
        EXPECT_EQ(options.size(), 3u);
        EXPECT_TRUE(discards.empty());
    }
    try {
        // With all three arguments null the exception names the generator, so that one is checked
        // first.
        RandomScriptableEventInvoker::InvokeRandom(nullptr, nullptr, nullptr);
        FAIL();
    } catch (const Tamsel::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "random");
    }
    try {
        RandomScriptableEventInvoker::InvokeRandom(&random, &options, nullptr);
        FAIL();
    } catch (const Tamsel::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "discards");
    }
}

TEST_F(StateBehaviourTest, ATransitionEndsTheStateItLeavesAndStartsTheStateItEnters) {
    // Both invokers get the same flags and differ only in their id.
    const json all = {{"_flags", 2 | 4 | 32 | 256 | 512}};
    json sFields = all;
    sFields["_id"] = "S";
    json tFields = all;
    tFields["_id"] = "T";
    Animator* animator = MakeAnimator(TwoStateController({Behaviour("AnimatorStateEventInvoker", sFields)},
                                                         {Behaviour("AnimatorStateEventInvoker", tFields)}));
    std::vector<std::string> log;
    int frame = 0;
    for (AnimatorStateEventInvoker* invoker : animator->GetBehaviours<AnimatorStateEventInvoker>()) {
        const std::string id = invoker->ID();
        // The handler copies the id, which ends with the loop pass, but refers to the log and the
        // frame counter. Each entry thus carries the frame in which the event came, as in
        // "5:S:exited".
        const auto add = [&, id](Events::AnimatorStateEventList& event, const char* what) {
            event.Add(Events::AnimatorStateEvent(
                &event, [&log, &frame, id, what](IAnimatorBehaviour*, const Events::IAnimatorStateEventArgs*) {
                    log.push_back(std::to_string(frame) + ":" + id + ":" + what);
                }));
        };
        add(invoker->StateEntered, "entered");
        add(invoker->StateExited, "exited");
        add(invoker->StateTransitionInEnded, "in-ended");
        add(invoker->StateTransitionOutStarted, "out-started");
    }
    EXPECT_EQ(AnimatorBehaviour::Find<AnimatorStateEventInvoker>(animator, "t")->ID(), "T") << "ids ignore case";
    EXPECT_EQ(AnimatorBehaviour::Find<AnimatorStateEventInvoker>(animator, "U"), nullptr);
    EXPECT_THROW(AnimatorBehaviour::Find<AnimatorStateEventInvoker>(nullptr, "S"), Tamsel::ArgumentNullException);

    frame = 1;
    // The default state is entered without a transition, so its transition in counts as ended in
    // the same frame as the entry.
    Frame(0.1f);  // S entered as the default state: it is the current one at once
    animator->SetTrigger("Go");
    // The counter is the shared variable itself, so handlers see the number of the frame being
    // run. The crossfade begins in frame 2, stands at 0.1 s in frame 3 and 0.2 s in frame 4, and
    // passes 0.25 s in frame 5.
    for (frame = 2; frame <= 6; ++frame) Frame(0.1f);  // the 0.25 s crossfade runs from frame 2 to frame 5
    // The order within a frame is part of the check. At the start T is entered before S reports
    // its transition out, and at the end S exits before T reports its transition in as ended.
    EXPECT_EQ(log, (std::vector<std::string>{"1:S:entered", "1:S:in-ended", "2:T:entered", "2:S:out-started",
                                             "5:S:exited", "5:T:in-ended"}));
    // The handlers refer to the log and the counter above, so they have to be dropped before this
    // function returns.
    for (AnimatorStateEventInvoker* invoker : animator->GetBehaviours<AnimatorStateEventInvoker>()) invoker->Dispose();
}

namespace {

// Counts the calls it is subscribed to.
class CountingHandler : public AnimatorStateEventHandler {
public:
    // The flags choose which of the invoker's events the base class subscribes to; the overrides
    // below only record what arrives.
    CountingHandler(Engine::Animator* animator, std::string id, StateBehaviourFlags flags)
        : AnimatorStateEventHandler(animator, std::move(id), flags) {}
    std::vector<std::string> calls;

protected:
    // Records the sender's id, so the log shows the invoker's own spelling and not the one the
    // handler asked for.
    void OnStateEntered(IAnimatorBehaviour* sender, const Events::IAnimatorStateEventArgs*) override {
        calls.push_back("entered:" + sender->ID());
    }
    void OnStateExited(IAnimatorBehaviour* sender, const Events::IAnimatorStateEventArgs*) override {
        calls.push_back("exited:" + sender->ID());
    }
    // The calls for IK, movement and updates are recorded as well, so that one arriving without
    // being selected would spoil the expected list.
    void OnStateIK(IAnimatorBehaviour*, const Events::IAnimatorStateEventArgs*) override { calls.push_back("ik"); }
    void OnStateMoved(IAnimatorBehaviour*, const Events::IAnimatorStateEventArgs*) override {
        calls.push_back("moved");
    }
    void OnStateUpdated(IAnimatorBehaviour*, const Events::IAnimatorStateEventArgs*) override {
        calls.push_back("updated");
    }
    // Calls about state machines leave no trace, so the list says nothing about them.
    void OnStateMachineEntered(IAnimatorBehaviour*, const Events::IAnimatorStateMachineEventArgs*) override {}
    void OnStateMachineExited(IAnimatorBehaviour*, const Events::IAnimatorStateMachineEventArgs*) override {}
};

}  // namespace

TEST_F(StateBehaviourTest, AHandlerListensToTheInvokerWithItsIdWhileEnabled) {
    Engine::GameObject* go = MakeAnimated(ViewController());
    go->SetActive(true);
    auto* animator = go->GetComponent<Animator>();
    // Only enter and exit, though the invoker raises more.
    auto* handler = go->AddComponent<CountingHandler>(
        animator, "show", StateBehaviourFlags::OnStateEnter | StateBehaviourFlags::OnStateExit);
    animator->SetTrigger("Show");
    Frames(3, 0.1f);
    animator->SetTrigger("Hide");
    Frame(0.1f);
    // Several updates pass while the state is shown, and none of them may appear here. The id
    // reads "Show" although the handler asked for "show", since the lookup ignores case.
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"entered:Show", "exited:Show"}));
    handler->setEnabled(false);
    // This enters the shown state again while the handler is disabled, which also sets up the exit
    // that is tried further down.
    animator->SetTrigger("Show");
    Frame(0.1f);
    EXPECT_EQ(handler->calls.size(), 2u) << "a disabled handler hears nothing";
    handler->setEnabled(true);
    // Enabling the handler subscribes it again, so it takes the loss of its animator to make it
    // miss the exit that follows. Without that, "exited:Show" would be a third call.
    handler->SetAnimator(nullptr);  // leaves the invoker
    animator->SetTrigger("Hide");
    Frame(0.1f);
    EXPECT_EQ(handler->calls.size(), 2u);

    // A null list is an error, unlike a list with no matching id, for which the lookup gives null.
    const std::vector<AnimatorStateEventInvoker*>* missing = nullptr;
    EXPECT_THROW(AnimatorStateEventHandler::GetBehaviour(missing, "x"), Tamsel::ArgumentNullException);
}

TEST_F(StateBehaviourTest, APeriodicTriggerWithoutIntervalsFiresEveryFrame) {
    Animator* animator = MakeAnimator(TwoStateController());
    std::vector<AnimatorList::Item> items{animator};
    auto* trigger = animator->gameObject()->AddComponent<PeriodicTrigger>(AnimatorList(&items),
                                                                          AnimatorParameter("Other"), 0.0f, 0.0f);
    for (int frame = 0; frame < 3; ++frame) {
        // Other is not used by any transition and would stay set once fired. Resetting it before
        // each frame makes every check prove a new firing.
        animator->ResetTrigger("Other");
        Frame(0.1f);
        EXPECT_TRUE(animator->GetBool("Other")) << frame;
    }
    // With both bounds at 0 the interval can only be 0, which the trigger takes as due in each
    // frame.
    EXPECT_FLOAT_EQ(trigger->Interval(), 0.0f);
}

TEST_F(StateBehaviourTest, AClipEventRaisesThePairOfChannelsItsKeyNames) {
    json doc = TwoStateController();
    // Both events sit on the clip of S, the default state, so no trigger is needed to reach them.
    // Only "Hit" gets a pair of channels below.
    doc["clips"][0]["events"] = {{{"time", 0.5}, {"functionName", "InvokeEvent"}, {"stringParameter", "Hit"}},
                                 {{"time", 0.6}, {"functionName", "InvokeEvent"}, {"stringParameter", "Miss"}}};
    Animator* animator = MakeAnimator(doc);
    auto pairs = Engine::DataAsset::CreateInstance<Events::ScriptableStringAnimatorEventPairings>();
    auto stateChannel = Engine::DataAsset::CreateInstance<Events::ScriptableAnimatorStateEvent>();
    auto machineChannel = Engine::DataAsset::CreateInstance<Events::ScriptableAnimatorStateMachineEvent>();
    // One key names two channels, one for the state and one for the state machine, and a single
    // clip event raises both, the state channel first.
    pairs->Pairs().push_back({"Hit", stateChannel, machineChannel});
    std::vector<std::string> seen;
    stateChannel->Invoked.Add({&seen, [&](const Events::IAnimatorStateEventArgs* args) {
                                   // The event must describe the state whose clip raised it, on
                                   // layer 0; anything else is logged as "state:?" and fails the
                                   // comparison with a readable value.
                                   seen.push_back(args->StateInfo().IsName("S") && args->LayerIndex() == 0 ? "state:S"
                                                                                                           : "state:?");
                               }});
    machineChannel->Invoked.Add(
        {&seen, [&](const Events::IAnimatorStateMachineEventArgs* args) {
             // The path hash handed to the machine channel is that of the state's full path, "Base
             // Layer.S", and not that of the layer alone.
             seen.push_back(args->StateMachinePathHash() == Animator::StringToHash("Base Layer.S") ? "machine:S"
                                                                                                   : "machine:?");
         }});
    animator->gameObject()->AddComponent<AnimatorStateEventInvokerBehaviour>(animator, 0, pairs);
    // Seven frames reach 0.7 s, past both events at 0.5 and 0.6 but short of the clip's end at 1
    // s, so neither can come round a second time.
    Frames(7, 0.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"state:S", "machine:S"})) << "an unknown key raises nothing";
    // The handlers refer to the local list, so they are removed from the channels before it goes
    // away.
    stateChannel->Invoked.Clear();
    machineChannel->Invoked.Clear();
}
