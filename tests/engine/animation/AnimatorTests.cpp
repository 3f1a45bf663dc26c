/*
 * Plays small animator controllers through simulated frames and compares states, normalised times,
 * clip events and behaviour calls with values worked out by hand. A controller usually starts as
 * JSON, is read by Controller(), is given to a new object by MakeAnimator() and is then advanced
 * with Frame(). Results come back in three ways: by asking the animator, through the shared log
 * that the behaviours write to, and through the list an EventListener fills when clip events reach
 * it by way of the message table. The log is cleared before each test, so its contents can be
 * compared whole.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerLoop.h"
#include "engine/Time.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/MessageTable.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;
using nlohmann::json;

namespace {

// The engine creates the behaviours from the controller's description, so they report to a list at
// file scope rather than one passed in. Calls from different animators land here in call order,
// and the label does not tell two animators of one controller apart.
std::vector<std::string> g_AnimatorLog;

// Logs every call it gets, with the state's short name and its label.
class RecordingBehaviour : public StateMachineBehaviour {
public:
    // Filled from the "fields" object in the controller JSON, or set by hand on an animator's
    // copy.
    std::string m_Label;
    // The string has to match the key used under "fields" in the JSON.
    static void DescribeFields(FieldTable<RecordingBehaviour>& f) { f.Field("m_Label", &RecordingBehaviour::m_Label); }

    // IsName accepts a short state name, so the known names are tried in turn. A state missing
    // from this list is logged as "?", as happens to Hit in ControllersBuiltInCodeWork.
    static std::string NameOf(const AnimatorStateInfo& info) {
        for (const char* n : {"Idle", "Run", "Jump", "Inner", "Outer"})
            if (info.IsName(n)) return n;
        return "?";
    }
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { Add("enter", info); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override {
        // Counted ahead of the log filter, so the number grows even while logUpdates is false.
        ++updates;
        Add("update", info);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { Add("exit", info); }
    // The hash covers the full path with the layer name in front, so "Base Layer.Sub" is hashed
    // for the comparison and not just "Sub".
    void OnStateMachineEnter(Animator&, int hash) override {
        g_AnimatorLog.push_back(m_Label +
                                ":machine-enter:" + (hash == Animator::StringToHash("Base Layer.Sub") ? "Sub" : "?"));
    }
    void OnStateMachineExit(Animator&, int hash) override {
        g_AnimatorLog.push_back(m_Label +
                                ":machine-exit:" + (hash == Animator::StringToHash("Base Layer.Sub") ? "Sub" : "?"));
    }
    int updates = 0;

private:
    void Add(const char* what, const AnimatorStateInfo& info) {
        // Converting to std::string compares the text; comparing the two char pointers would
        // compare addresses.
        if (logUpdates || std::string(what) != "update")
            g_AnimatorLog.push_back(m_Label + ":" + what + ":" + NameOf(info));
    }

public:
    bool logUpdates = true;
};

// Receives clip events through the message table.
class EventListener : public Behaviour {
public:
    std::vector<std::string> received;
    // The parameter list of a handler decides what it receives: the whole event, nothing, or the
    // int parameter. An event arrives here when its functionName equals the name registered.
    void Awake() override {
        MessageTable::Register(this, "OnStep",
                               [this](const AnimationEvent& e) { received.push_back("step:" + e.stringParameter); });
        MessageTable::Register(this, "OnClipStart", [this] { received.push_back("start"); });
        MessageTable::Register(this, "OnClipEnd", [this] { received.push_back("end"); });
        MessageTable::Register(this, "OnCount", [this](int n) { received.push_back("count:" + std::to_string(n)); });
    }
};

// The default for events is an explicit empty array because a default-constructed json is null. In
// a brace list, items that are all pairs starting with a string form a JSON object, so callers can
// write one event as {{"time", 0.5}, {"functionName", "OnStep"}}.
json ClipJson(const std::string& name, float length, bool loop, json events = json::array()) {
    return {{"name", name}, {"length", length}, {"isLooping", loop}, {"events", std::move(events)}};
}

// Idle and Run (one-second loops), a trigger Go from any state to Run, a
// bool Back from Run to Idle, and a one-shot Jump leaving at its end.
json LocomotionJson() {
    // Tests rely on the numbers and on the list positions here: clips[0] is replaced as Idle, and
    // override pairs come in this clip order. Run takes its rate from Speed, which is 1 by
    // default. Jump's event at 0.25 s lies at normalised time 0.5, since the clip lasts 0.5 s.
    // Idle has no events of its own, so tests that need some put in another clip.
    return json::parse(R"({
      "name": "Locomotion",
      "parameters": [ { "name": "Go", "type": "Trigger" }, { "name": "Back", "type": "Bool" },
                      { "name": "Speed", "type": "Float", "defaultFloat": 1 }, { "name": "Count", "type": "Int", "defaultInt": 2 } ],
      "clips": [ { "name": "Idle", "length": 1, "isLooping": true },
                 { "name": "Run", "length": 1, "isLooping": true },
                 { "name": "Jump", "length": 0.5, "isLooping": false,
                   "events": [ { "time": 0.25, "functionName": "OnStep", "stringParameter": "jump" } ] } ],
      "layers": [ { "name": "Base Layer", "stateMachine": {
        "defaultState": "Idle",
        "states": [
          { "name": "Idle", "motion": "Idle",
            "behaviours": [ { "type": "RecordingBehaviour", "fields": { "m_Label": "idle" } } ] },
          { "name": "Run", "motion": "Run", "speedParameter": "Speed",
            "behaviours": [ { "type": "RecordingBehaviour", "fields": { "m_Label": "run" } } ],
            "transitions": [ { "destinationState": "Idle", "duration": 0,
                               "conditions": [ { "mode": "If", "parameter": "Back" } ] } ] },
          { "name": "Jump", "motion": "Jump",
            "transitions": [ { "destinationState": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0 } ] } ],
        "anyStateTransitions": [ { "destinationState": "Run", "duration": 0.25, "canTransitionToSelf": false,
                                   "conditions": [ { "mode": "If", "parameter": "Go" } ] } ] } } ]
    })");
}

class AnimatorTest : public EngineTesting::EngineTest {
protected:
    // The JSON names RecordingBehaviour by string, so the type has to be registered before an
    // animator creates its behaviours. Clearing the log keeps the calls of an earlier test out of
    // the comparisons.
    void SetUp() override {
        EngineTest::SetUp();
        g_AnimatorLog.clear();
        TypeRegistry::Register<RecordingBehaviour, StateMachineBehaviour>("RecordingBehaviour");
    }

    // EXPECT is used because GoogleTest's ASSERT macros return without a value and do not compile
    // in a function that returns one. After a failed read the test therefore goes on with a null
    // controller.
    static std::shared_ptr<AnimatorController> Controller(const json& document) {
        auto controller = AnimatorController::FromJson(document, "test");
        EXPECT_TRUE(controller);
        return controller;
    }

    // Takes the base type so that plain and override controllers both fit. Setting the controller
    // makes the default state visible to queries, but OnStateEnter for it comes with the first
    // update.
    static Animator* MakeAnimator(std::shared_ptr<RuntimeAnimatorController> controller, const char* name = "Actor") {
        GameObject* go = GameObject::Create(name);
        auto* animator = go->AddComponent<Animator>();
        animator->setRuntimeAnimatorController(std::move(controller));
        return animator;
    }
};

}  // namespace

TEST_F(AnimatorTest, HashIsStableAndNamesParametersAndStates) {
    EXPECT_EQ(Animator::StringToHash("Idle"), Animator::StringToHash(std::string("Idle")));
    EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("idle"));
    EXPECT_EQ(Animator::StringToHash(""), 0);
    // As a signed int this hash is negative, so it is cast to unsigned before the comparison with
    // the constant.
    EXPECT_EQ(static_cast<unsigned>(Animator::StringToHash("123456789")), 0xCBF43926U);  // the CRC-32 check value

    Animator* animator = MakeAnimator(Controller(LocomotionJson()));
    EXPECT_TRUE(animator->isInitialized());
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
    animator->SetFloat(Animator::StringToHash("Speed"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Count")), 2);
    animator->SetTrigger("Go");
    // GetBool reads triggers too, which is how the tests see whether one is still pending.
    EXPECT_TRUE(animator->GetBool("Go"));
    animator->ResetTrigger(Animator::StringToHash("Go"));
    EXPECT_FALSE(animator->GetBool("Go"));
    ASSERT_EQ(animator->GetParameters(AnimatorControllerParameterType::Trigger).size(), 1u);
    EXPECT_EQ(animator->GetParameters(AnimatorControllerParameterType::Trigger)[0].name, "Go");
    EXPECT_EQ(animator->parameterCount(), 4);

    // A call with an unknown name or the wrong type logs a warning that names the parameter and
    // changes nothing, so Speed keeps 0.5.
    ScopedLogCapture capture;
    animator->SetFloat("Missing", 1.0f);
    animator->SetInteger("Speed", 3);  // a float, not an int
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
    EXPECT_TRUE(capture->Contains(LogType::Warning, "no parameter 'Missing'"));
    EXPECT_TRUE(capture->Contains(LogType::Warning, "'Speed' is a Float"));
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Base Layer.Run")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Swim")));
}

// Conditions are checked after the update has advanced time, so the update that sees Go starts the
// crossfade at 0. The next two bring it to 0.1 s (0.1 / 0.25 = 0.4) and 0.2 s (0.8), and the one
// after that passes 0.25 s and ends it. Until then Idle stays the current state and Run is
// reported as the next one.
TEST_F(AnimatorTest, TriggerCrossfadeReportsCurrentAndNextUntilItEnds) {
    Animator* animator = MakeAnimator(Controller(LocomotionJson()));
    Frame(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    EXPECT_FALSE(animator->IsInTransition(0));

    animator->SetTrigger("Go");
    Frame(0.1f);  // the transition starts; the trigger is consumed
    EXPECT_FALSE(animator->GetBool("Go"));
    for (int frame = 0; frame < 2; ++frame) {
        ASSERT_TRUE(animator->IsInTransition(0)) << frame;
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
        const AnimatorTransitionInfo transition = animator->GetAnimatorTransitionInfo(0);
        EXPECT_TRUE(transition.anyState);
        EXPECT_TRUE(transition.IsName("Idle -> Run"));
        EXPECT_NEAR(transition.normalizedTime, 0.4f * static_cast<float>(frame), 1e-4f);
        const auto clips = animator->GetNextAnimatorClipInfo(0);
        ASSERT_EQ(clips.size(), 1u);
        EXPECT_EQ(clips[0].clip->name(), "Run");
        Frame(0.1f);
    }
    Frame(0.1f);
    // 0.3 s of a 0.25 s crossfade: Run alone, 0.3 s in at speed 1.
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_FALSE(animator->GetNextAnimatorStateInfo(0).IsValid());
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);

    // No transition back to itself; the speed parameter scales the state.
    animator->SetTrigger("Go");
    animator->SetFloat("Speed", 2.0f);
    Frame(0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
    // Run stood at 0.3, and 0.1 s at speed 2 adds 0.2 of its one-second clip.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speedMultiplier, 2.0f);

    // An instant bool transition.
    animator->SetBool("Back", true);
    Frame(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetBool("Back")) << "bools are not consumed";
}

TEST_F(AnimatorTest, LoopingStatePassesOneAndSendsEventsOncePerPassEvenWhenSkipped) {
    json doc = LocomotionJson();
    // The new clip keeps the name Idle, because that is how the state refers to its motion.
    doc["clips"][0] = ClipJson("Idle", 1.0f, true,
                               {{{"time", 0.0}, {"functionName", "OnClipStart"}},
                                {{"time", 0.5}, {"functionName", "OnStep"}, {"stringParameter", "idle"}},
                                {{"time", 1.0}, {"functionName", "OnClipEnd"}}});
    Animator* animator = MakeAnimator(Controller(doc));
    auto* listener = animator->gameObject()->AddComponent<EventListener>();
    // Lifts the limit on a frame's delta time so that the 2.3 s frame below reaches the animator
    // uncut.
    Time::setMaximumDeltaTime(10.0f);

    Frame(0.3f);
    // An event at time 0 is sent by the first update, which covers 0 to 0.3 s.
    EXPECT_EQ(listener->received, (std::vector<std::string>{"start"}));
    Frame(0.3f);
    EXPECT_EQ(listener->received, (std::vector<std::string>{"start", "step:idle"}));
    listener->received.clear();

    // One long frame from 0.6 to 2.9 passes the end, start and middle of two loops.
    Frame(2.3f);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_NEAR(info.normalizedTime, 2.9f, 1e-4f);
    EXPECT_TRUE(info.loop);
    // The times passed are 1.0, 1.5, 2.0 and 2.5. At 1.0 and 2.0 one pass ends and the next
    // begins, and the end event is sent before the start event.
    EXPECT_EQ(listener->received, (std::vector<std::string>{"end", "start", "step:idle", "end", "start", "step:idle"}));
    listener->received.clear();
    // From 2.9 to 2.95 there is no event. The following 0.1 s crosses 3.0 and sends the end and
    // start pair again.
    Frame(0.05f);
    EXPECT_TRUE(listener->received.empty());
    Frame(0.1f);
    EXPECT_EQ(listener->received, (std::vector<std::string>{"end", "start"}));
}

TEST_F(AnimatorTest, OneShotStatePlaysOutAndLeavesAtItsExitTime) {
    Animator* animator = MakeAnimator(Controller(LocomotionJson()));
    auto* listener = animator->gameObject()->AddComponent<EventListener>();
    // Layer -1 leaves the choice of layer to the animator. The next update enters Jump at 0 and
    // also runs it for that update's 0.2 s, which gives 0.2 / 0.5 = 0.4.
    animator->Play("Jump", -1, 0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "Play takes effect at the next update";
    Frame(0.2f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).loop);
    // Moves Jump from 0.2 s to 0.4 s and so past its event at 0.25 s.
    Frame(0.2f);
    EXPECT_EQ(listener->received, (std::vector<std::string>{"step:jump"}));
    Frame(0.2f);  // normalised time 1.2 >= exit time 1: back to Idle
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(listener->received.size(), 1u) << "a one-shot clip sends its events once";

    // A Play at a normalised time; kKeepTime leaves the current state running.
    animator->Play("Base Layer.Run", 0, 0.5f);
    Frame(0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-4f);
    // No time is given and Run is already playing, so it carries on from 0.6 to 0.7 instead of
    // starting again.
    animator->Play("Run");
    Frame(0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-4f);

    ScopedLogCapture capture;
    animator->Play("Swim");
    EXPECT_TRUE(capture->Contains(LogType::Warning, "no state 'Swim'"));
}

TEST_F(AnimatorTest, FixedTimeCrossfadeEntersAtItsOffset) {
    Animator* animator = MakeAnimator(Controller(LocomotionJson()));
    Frame(0.1f);
    animator->CrossFadeInFixedTime("Jump", 0.2f, -1, 0.1f);
    // The crossfade starts at this update: Jump is entered 0.1 s (0.2
    // normalised) in and runs for the update's 0.1 s.
    Frame(0.1f);
    // A requested crossfade starts before the update advances time, unlike one started by a
    // condition. So 0.1 s of its 0.2 s has already run, which gives 0.5, and Jump stands at 0.2 +
    // 0.1 / 0.5 = 0.4.
    ASSERT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
    EXPECT_NEAR(animator->GetAnimatorTransitionInfo(0).normalizedTime, 0.5f, 1e-4f);
    EXPECT_FALSE(animator->GetAnimatorTransitionInfo(0).anyState);
    // The crossfade reaches its full 0.2 s and ends. Jump is now 0.3 s into a 0.5 s clip, or 0.6,
    // and short of its exit time of 1, so it stays current.
    Frame(0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-4f);
}

TEST_F(AnimatorTest, BehavioursAreCalledInOrderWithOneCopyPerAnimator) {
    auto controller = Controller(LocomotionJson());
    Animator* first = MakeAnimator(controller, "First");
    Animator* second = MakeAnimator(controller, "Second");
    // Frame() does not advance a manual animator, so the calls of the second one stay out of the
    // shared log until Update is called on it.
    second->setUpdateMode(AnimatorUpdateMode::Manual);

    // Jump has no behaviour, so three states give two objects. The pointers of the two animators
    // differ although they share the controller, which keeps labels and update counts separate.
    ASSERT_EQ(first->GetBehaviours<RecordingBehaviour>().size(), 2u);
    EXPECT_EQ(first->GetBehaviours<RecordingBehaviour>()[0]->m_Label, "idle")
        << "the animator's order: states in order";
    EXPECT_EQ(first->GetBehaviours<RecordingBehaviour>()[1]->m_Label, "run");
    EXPECT_NE(first->GetBehaviour<RecordingBehaviour>(), second->GetBehaviour<RecordingBehaviour>());
    ASSERT_EQ(first->GetBehaviours(Animator::StringToHash("Base Layer.Run"), 0).size(), 1u);

    Frame(0.1f);  // Idle entered
    Frame(0.1f);  // Idle updated
    first->SetTrigger("Go");
    Frame(0.1f);  // Run entered as the crossfade starts, then Idle updated
    Frame(0.1f);  // both updated during the crossfade
    Frame(0.1f);  // both updated: the crossfade (0.25 s) has run 0.2 s
    Frame(0.1f);  // it ends: Idle left, Run updated
    // The update that enters a state calls OnStateEnter on it without OnStateUpdate. While both
    // states run, the current one is called before the next. When the crossfade ends, Idle gets
    // its exit call in place of an update, ahead of Run's update.
    EXPECT_EQ(g_AnimatorLog,
              (std::vector<std::string>{"idle:enter:Idle", "idle:update:Idle", "run:enter:Run", "idle:update:Idle",
                                        "idle:update:Idle", "run:update:Run", "idle:update:Idle", "run:update:Run",
                                        "idle:exit:Idle", "run:update:Run"}));
    EXPECT_EQ(second->GetBehaviour<RecordingBehaviour>()->updates, 0) << "manual animators wait for Update";
    g_AnimatorLog.clear();
    // This is the second animator's first update, so it enters Idle and logs no update call,
    // although 0.1 s is passed in.
    second->Update(0.1f);
    EXPECT_EQ(g_AnimatorLog, (std::vector<std::string>{"idle:enter:Idle"}));

    // Disabling resets the state machine (and says so); a new controller drops the copies.
    g_AnimatorLog.clear();
    // The exit call is made inside setEnabled, without waiting for a frame. After enabling again
    // the machine starts over in Idle and does not return to Run.
    first->setEnabled(false);
    EXPECT_EQ(g_AnimatorLog, (std::vector<std::string>{"run:exit:Run"}));
    first->setEnabled(true);
    Frame(0.1f);
    EXPECT_EQ(g_AnimatorLog.back(), "idle:enter:Idle");
    first->setRuntimeAnimatorController(nullptr);
    EXPECT_TRUE(first->behaviours().empty());
    EXPECT_FALSE(first->isInitialized());
}

TEST_F(AnimatorTest, SubStateMachinesReportEntryAndExitAndCallTheirBehavioursForInnerStates) {
    // Outer's transition names the machine and not a state in it. Sub gives no default state, so
    // its single state Inner is entered. Inner's exit transition leaves Sub and ends up in Outer,
    // the default state of the machine above. Neither state has a motion, and transitions work all
    // the same.
    const json doc = json::parse(R"({
      "parameters": [ { "name": "In", "type": "Trigger" }, { "name": "Out", "type": "Trigger" } ],
      "layers": [ { "name": "Base Layer", "stateMachine": {
        "defaultState": "Outer",
        "states": [ { "name": "Outer", "transitions": [ { "destinationStateMachine": "Sub", "duration": 0,
                                                          "conditions": [ { "mode": "If", "parameter": "In" } ] } ] } ],
        "stateMachines": [ { "name": "Sub",
          "behaviours": [ { "type": "RecordingBehaviour", "fields": { "m_Label": "sub" } } ],
          "states": [ { "name": "Inner", "transitions": [ { "isExit": true, "duration": 0,
                                                            "conditions": [ { "mode": "If", "parameter": "Out" } ] } ] } ] } ] } } ]
    })");
    Animator* animator = MakeAnimator(Controller(doc));
    // Has to come after the controller is set, since it changes the animator's own copy of the
    // behaviour. Enter and exit calls are still logged.
    animator->GetBehaviour<RecordingBehaviour>()->logUpdates = false;
    Frame();
    animator->SetTrigger("In");
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Sub.Inner"));
    animator->SetTrigger("Out");
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Outer"));
    // The machine is entered before its state and left after it. The behaviour belongs to Sub, yet
    // it also hears Inner being entered and left; calls for Outer do not reach it.
    EXPECT_EQ(g_AnimatorLog, (std::vector<std::string>{"sub:machine-enter:Sub", "sub:enter:Inner", "sub:exit:Inner",
                                                       "sub:machine-exit:Sub"}));
}

TEST_F(AnimatorTest, OverrideControllerReplacesAClipForEveryStateThatPlaysIt) {
    json doc = LocomotionJson();
    auto base = Controller(doc);
    // Twice as long as Idle, so the length reported for the state tells which clip is playing: 1
    // for the base clip, 2 for this one.
    auto night = std::make_shared<AnimationClip>("IdleNight", 2.0f, true);
    AnimationEvent step;
    step.functionName = "OnStep";
    step.time = 1.0f;
    step.stringParameter = "night";
    night->AddEvent(step);

    auto overrides = std::make_shared<AnimatorOverrideController>(base);
    // Counts the clips of the base controller (Idle, Run and Jump), whether or not they have an
    // override.
    EXPECT_EQ(overrides->overridesCount(), 3);
    Animator* animator = MakeAnimator(overrides);
    auto* listener = animator->gameObject()->AddComponent<EventListener>();
    Frame(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);

    // Applied while playing: the next update plays the override.
    std::vector<AnimationClipPair> pairs;
    // Fills in one pair per base clip, in clip order, with null where no override is set. Editing
    // this local list has no effect until it is handed to ApplyOverrides.
    overrides->GetOverrides(pairs);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].first->name(), "Idle");
    EXPECT_EQ(pairs[0].second, nullptr);
    pairs[0].second = night;
    overrides->ApplyOverrides(pairs);
    EXPECT_EQ((*overrides)["Idle"], night);
    EXPECT_EQ((*overrides)["Run"]->name(), "Run") << "a clip without override plays itself";
    EXPECT_EQ((*overrides)["Nothing"], nullptr);
    EXPECT_EQ(overrides->animationClips()[0], night);
    EXPECT_EQ(animator->animationClips()[0], night);

    Frame(0.5f);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].clip, night);
    Frame(1.2f);
    // The base Idle has no events, so the single entry shows that the override's own event was
    // sent, and just once over the two frames.
    EXPECT_EQ(listener->received, (std::vector<std::string>{"step:night"}));
    EXPECT_EQ(base->animationClips()[0]->name(), "Idle") << "the base controller is untouched";

    // Clearing the override puts the base clip back.
    overrides->Set("Idle", nullptr);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
}

TEST_F(AnimatorTest, OverrideControllerReadsFromJson) {
    auto base = Controller(LocomotionJson());
    // RunNight is defined in the override document itself. The pair for Nope matches no clip of
    // the base controller, so it is logged as an error while the pair for Run still takes effect.
    json doc = {{"name", "Night"},
                {"clips", {ClipJson("RunNight", 0.5f, true)}},
                {"overrides",
                 {{{"original", "Run"}, {"override", "RunNight"}}, {{"original", "Nope"}, {"override", "RunNight"}}}}};
    // The base controller is embedded as a complete document, and SourceController gives access to
    // what was read from it.
    doc["controller"] = LocomotionJson();
    ScopedLogCapture capture;
    auto overrides = AnimatorOverrideController::FromJson(doc, "night");
    ASSERT_TRUE(overrides);
    EXPECT_TRUE(capture->Contains(LogType::Error, "no clip named 'Nope'"));
    EXPECT_EQ((*overrides)["Run"]->name(), "RunNight");
    EXPECT_EQ(overrides->SourceController()->layers().size(), 1u);
}

TEST_F(AnimatorTest, ControllerProblemsAreLoggedAndLeaveTheRestWorking) {
    ScopedLogCapture capture;
    // Several separate mistakes share one document, so the reader has to carry on after each of
    // them for the later messages to appear.
    const json doc = json::parse(R"({
      "parameters": [ { "name": "Go", "type": "Trigger" }, { "name": "Bad", "type": "Quaternion" } ],
      "layers": [ { "name": "Base Layer", "stateMachine": {
        "defaultState": "Nowhere",
        "states": [ { "name": "A", "speed": "fast", "behaviours": [ { "type": "NoSuchBehaviour" } ],
                      "transitions": [ { "destinationState": "Missing", "conditions": [ { "mode": "If", "parameter": "Go" } ] },
                                       { "destinationState": "A", "conditions": [ { "mode": "If", "parameter": "Unknown" } ] } ] } ] } } ]
    })");
    auto controller = AnimatorController::FromJson(doc, "broken");
    ASSERT_TRUE(controller);
    EXPECT_TRUE(capture->Contains(LogType::Error, "'Quaternion' is no parameter type"));
    EXPECT_TRUE(capture->Contains(LogType::Error, "'speed' should be a number"));
    EXPECT_TRUE(capture->Contains(LogType::Error, "default state 'Nowhere'"));
    EXPECT_TRUE(capture->Contains(LogType::Error, "leads nowhere"));
    EXPECT_TRUE(capture->Contains(LogType::Error, "unknown parameter 'Unknown'"));
    // Behaviours are created per animator, so the unknown behaviour type is looked for in the log
    // once an animator holds the controller.
    Animator* animator = MakeAnimator(controller);
    EXPECT_TRUE(capture->Contains(LogType::Error, "NoSuchBehaviour"));
    animator->SetTrigger("Go");
    Frame();
    Frame();
    // The named default state does not exist, so A, the single state, is used. Its unreadable
    // speed falls back to 1, and setting Go does not carry the animator along the transition to
    // Missing.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speed, 1.0f);
}

TEST_F(AnimatorTest, EventsWithoutReceiverAreReportedAndHandlersTakeTheirParameter) {
    json doc = LocomotionJson();
    // A single 0.5 s frame passes these three events. OnCount has a handler, which gets
    // intParameter as its int. Nobody has none and is reported. Quiet has none either, but
    // dontRequireReceiver keeps it out of the log.
    doc["clips"][0] = ClipJson("Idle", 1.0f, true,
                               {{{"time", 0.1}, {"functionName", "OnCount"}, {"intParameter", 7}},
                                {{"time", 0.2}, {"functionName", "Nobody"}},
                                {{"time", 0.3}, {"functionName", "Quiet"}, {"dontRequireReceiver", true}}});
    Animator* animator = MakeAnimator(Controller(doc));
    auto* listener = animator->gameObject()->AddComponent<EventListener>();
    ScopedLogCapture capture;
    Frame(0.5f);
    EXPECT_EQ(listener->received, (std::vector<std::string>{"count:7"}));
    EXPECT_TRUE(capture->Contains(LogType::Error, "'Nobody' of clip 'Idle' has no receiver"));
    EXPECT_FALSE(capture->Contains("Quiet"));

    // A destroyed receiver no longer counts.
    Object::DestroyImmediate(listener);
    EXPECT_FALSE(MessageTable::HasReceiver(animator->gameObject(), "OnCount"));
}

TEST_F(AnimatorTest, AnimatorsAdvanceAfterUpdateAndBeforeLateUpdate) {
    // Takes two samples per frame, one in Update and one in LateUpdate. Reading 0 and then 0.25
    // places the animator step between the two. The animator pointer must be set before the first
    // frame, because both methods use it without a check.
    struct Probe : Behaviour {
        Animator* animator = nullptr;
        std::vector<float> seen;
        void Update() override { seen.push_back(animator->GetCurrentAnimatorStateInfo(0).normalizedTime); }
        void LateUpdate() override { seen.push_back(animator->GetCurrentAnimatorStateInfo(0).normalizedTime); }
    };
    Animator* animator = MakeAnimator(Controller(LocomotionJson()));
    auto* probe = animator->gameObject()->AddComponent<Probe>();
    probe->animator = animator;
    Frame(0.25f);
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_FLOAT_EQ(probe->seen[0], 0.0f);
    EXPECT_FLOAT_EQ(probe->seen[1], 0.25f);
    EXPECT_TRUE(PlayerLoop::HasStep(PlayerLoopPhase::PreLateUpdate, Animator::kUpdateStepTag));

    // Speed 0 stops time without leaving the state, so another 0.25 s frame leaves the position at
    // 0.25.
    animator->setSpeed(0.0f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    animator->setSpeed(1.0f);
    animator->gameObject()->SetActive(false);
    Frame(0.25f);
    // The count is static and covers more than this animator, so 0 also means that no other one is
    // active.
    EXPECT_EQ(Animator::ActiveCount(), 0u);
}

TEST_F(AnimatorTest, ControllersBuiltInCodeWork) {
    // Building by calls needs no JSON and no registered type name, since the behaviour is added by
    // its C++ type. Build is called once the states, transitions and conditions are in place, and
    // before an animator gets the controller.
    auto controller = std::make_shared<AnimatorController>("Code");
    controller->AddParameter("Hit", AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    AnimatorState* idle = layer.stateMachine->AddState("Idle");
    AnimatorState* hit = layer.stateMachine->AddState("Hit");
    hit->motion = std::make_shared<AnimationClip>("HitClip", 0.5f, false);
    hit->AddStateMachineBehaviour<RecordingBehaviour>();
    auto& t = idle->AddTransition(hit);
    t.duration = 0.0f;
    t.conditions.push_back(AnimatorCondition{AnimatorConditionMode::If, "Hit"});
    auto& back = hit->AddTransition(idle);
    back.hasExitTime = true;
    back.exitTime = 0.5f;
    back.duration = 0.0f;
    EXPECT_TRUE(controller->Build());

    Animator* animator = MakeAnimator(controller);
    // The label goes on the animator's copy, which exists from the moment MakeAnimator sets the
    // controller.
    animator->GetBehaviour<RecordingBehaviour>()->m_Label = "hit";
    Frame(0.1f);
    animator->SetTrigger(Animator::StringToHash("Hit"));
    // The condition is seen after time has advanced, so Hit is entered at 0 with none of this
    // frame's 0.1 s. The next two frames bring it to 0.1 / 0.5 = 0.2 and 0.3 / 0.5 = 0.6.
    Frame(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
    Frame(0.1f);  // 0.2 normalised
    Frame(0.2f);  // 0.6: past the exit time 0.5
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // NameOf does not list Hit, hence the "?". The frame that leaves the state logs an exit and no
    // update.
    EXPECT_EQ(g_AnimatorLog, (std::vector<std::string>{"hit:enter:?", "hit:update:?", "hit:exit:?"}));
    // Idle was given no motion, so HitClip is the one clip in the list.
    EXPECT_EQ(animator->animationClips().size(), 1u);
}

TEST_F(AnimatorTest, LayersHaveWeightsAndPlayFindsTheLayerOfAState) {
    json doc = LocomotionJson();
    doc["clips"].push_back(
        ClipJson("Wave", 1.0f, true, {{{"time", 0.5}, {"functionName", "OnStep"}, {"stringParameter", "wave"}}}));
    doc["layers"].push_back(json::parse(R"({ "name": "Upper", "defaultWeight": 0,
        "stateMachine": { "states": [ { "name": "Rest" }, { "name": "Wave", "motion": "Wave" } ] } })"));
    Animator* animator = MakeAnimator(Controller(doc));
    auto* listener = animator->gameObject()->AddComponent<EventListener>();
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetLayerName(1), "Upper");
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Legs"), -1);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);

    animator->Play("Wave");  // only the upper layer has it
    // Six frames take Wave past its event at 0.5 s. Time runs in a layer of weight 0, but the
    // event is dropped and is not sent later when the weight goes up.
    Frames(6, 0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Upper.Wave"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(listener->received.empty()) << "a layer of weight 0 sends no events";
    animator->SetLayerWeight(1, 1.0f);
    // Ten more frames go from 0.6 to 1.6 and pass the event once, in the second loop at 1.5.
    // normalizedTime keeps counting across loops, so it ends at 1.6 and not at 0.6.
    Frames(10, 0.1f);
    EXPECT_EQ(listener->received, (std::vector<std::string>{"step:wave"}));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).length, 1.0f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 1.6f, 1e-4f);

    ScopedLogCapture capture;
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(5).IsValid());
    EXPECT_TRUE(capture->Contains(LogType::Error, "no layer 5"));
}

TEST_F(AnimatorTest, RebindDisableAndPlaybackModeResetOrHoldTheStateMachine) {
    Animator* animator = MakeAnimator(Controller(LocomotionJson()));
    // With update calls muted, the comparisons below see enter and exit calls alone.
    animator->GetBehaviours<RecordingBehaviour>()[0]->logUpdates = false;
    animator->GetBehaviours<RecordingBehaviour>()[1]->logUpdates = false;
    animator->SetFloat("Speed", 3.0f);
    animator->Play("Run");
    Frame(0.1f);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));

    g_AnimatorLog.clear();
    animator->Rebind();  // leaves Run, defaults back, Idle from the next update
    EXPECT_EQ(g_AnimatorLog, (std::vector<std::string>{"run:exit:Run"}));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
    // This update enters Idle and runs it for 0.1 s, which is the position the checks after
    // disabling expect to find again.
    Frame(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // With this set, disabling neither resets the state and parameters nor calls OnStateExit.
    // Without it, the same call logs an exit, as the behaviour order test shows.
    animator->setKeepAnimatorStateOnDisable(true);
    animator->SetFloat("Speed", 3.0f);
    g_AnimatorLog.clear();
    animator->setEnabled(false);
    animator->setEnabled(true);
    EXPECT_TRUE(g_AnimatorLog.empty());
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3.0f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-4f);

    // Playback mode holds the state machine still. The 0.1 s that passes meanwhile is not made up,
    // so the first frame after StopPlayback gives 0.2 and not 0.3.
    animator->StartPlayback();
    Frame(0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-4f);
    animator->StopPlayback();
    Frame(0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-4f);

    // Without a controller, calls are ignored with one warning.
    ScopedLogCapture capture;
    GameObject* bare = GameObject::Create("Bare");
    auto* empty = bare->AddComponent<Animator>();
    empty->SetTrigger("Go");
    empty->Play("Idle");
    Frame();
    EXPECT_EQ(capture->Count(LogType::Warning), 1u);
    EXPECT_FALSE(empty->isInitialized());
}
