// The truck's animation controller with its updaters, and its stunts.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/motion/Tweens.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/animation/AnimationUpdaters.h"
#include "game/stadium/sandbox/characters/CharacterAnimationController.h"
#include "game/stadium/sandbox/characters/CharacterAnimationUpdaters.h"
#include "game/stadium/sandbox/characters/CharacterStuntController.h"
#include "tests/game/stadium/sandbox/SandboxCharacterTestSupport.h"

using CharacterTesting::CharacterTest;
using KOVA::Characters::Character;
using KOVA::Characters::CharacterAnimationController;
using KOVA::Characters::CharacterRunAnimUpdater;
using KOVA::Characters::CharacterStuntController;
using KOVA::Characters::eCharacterName;
using KOVA::Characters::eCharacterStateID;
using KOVA::Characters::eStuntType;
using KOVA::Characters::IdleAnimUpdater;
using KOVA::Characters::LeaningAnimUpdater;
using KOVA::Characters::StuntData;
using KOVA::Characters::TweenData;
using KOVA::Characters::Animation::eAnimationEvent;

namespace {

using Data = CharacterAnimationController::CharacterAnimationData;

// Builds an animator whose only state is Idle, without transitions. A trigger that has been set is
// therefore not consumed and stays readable through GetBool until something resets it. The
// behaviour on Idle carries the state id that the callback test refers to.
Engine::Animator* MakeAnimator(const std::string& name, Engine::Transform* parent) {
    const nlohmann::json doc = nlohmann::json::parse(R"({
      "name": "Truck",
      "parameters": [ { "name": "Stomp", "type": "Trigger" }, { "name": "Dizzy", "type": "Trigger" },
                      { "name": "SpecialIdle", "type": "Trigger" }, { "name": "RunSpeed", "type": "Float" },
                      { "name": "SideLean", "type": "Float" }, { "name": "ForwardLean", "type": "Float" },
                      { "name": "Reverse", "type": "Float" }, { "name": "Pick", "type": "Int" } ],
      "clips": [ { "name": "Idle", "length": 1, "isLooping": true } ],
      "layers": [ { "name": "Base Layer", "stateMachine": { "states": [ { "name": "Idle", "motion": "Idle", "behaviours": [
        { "type": "KOVA.Animation.AnimationStateBehaviour", "fields": { "m_StateID": "Idle" } } ] } ] } } ]
    })");
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    // The object is inactive while the controller is assigned, so the animator first becomes
    // active with its parameters and states already there.
    go->SetActive(false);
    auto* animator = go->AddComponent<Engine::Animator>();
    animator->setRuntimeAnimatorController(Engine::AnimatorController::FromJson(doc, "test"));
    go->SetActive(true);
    return animator;
}

// Makes an event record with a single trigger. The animator id is stored as given, so a test can
// pass one outside the array to see it clamped.
Data EventOf(const std::string& name, const std::string& trigger, int animatorId) {
    Data data;
    data.m_AnimationEvent = name;
    KOVA::Animation::AnimationEventData::AnimationTrigger t;
    t.m_TriggerName = trigger;
    t.m_AnimatorId = animatorId;
    data.m_AnimationTriggers.push_back(t);
    return data;
}

// SetUp builds the truck, its animation controller and two animators but leaves the truck
// uninitialised. Tests add their events, updaters and controllers first and then call Start,
// because the controller collects its events when the truck initialises.
class CharacterAnimationTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // This comes before MakeAnimator, whose JSON names a state behaviour by its type string.
        Tamsel::Racing::RegisterGameFrameworkTypes();
        m_Truck = HandBuiltTruck(eCharacterName::Trundax);
        m_Animation = m_Truck->gameObject()->AddComponent<CharacterAnimationController>();
        m_Body = MakeAnimator("Body", m_Truck->transform());
        m_Wheels = MakeAnimator("Wheels", m_Truck->transform());
        // The order fixes the animator ids used in the events: 0 is the body and 1 the wheels.
        m_Animation->Animators() = {m_Body, m_Wheels};
    }
    void TearDown() override {
        // Tweens are held globally, so they are killed before the base teardown, while the
        // transforms they drive still exist.
        Engine::Tweening::Tweens::KillAll();
        CharacterTest::TearDown();
    }

    /// Adds the animation controller to the truck's list (after `before`) and initialises the truck.
    void Start(const std::vector<KOVA::Characters::BaseCharacterController*>& before = {}) {
        // These controllers enter the truck's list ahead of the animation controller.
        for (auto* controller : before) m_Truck->AddCharacterController(controller);
        m_Truck->AddCharacterController(m_Animation);
        m_Truck->Initialize(true, true);
    }

    void SetState(const eCharacterStateID& id) { m_Truck->GetCharacterContext()->SetState(id.Value()); }

    /// Frames that move the truck's root by `step` units each.
    void Move(int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            Engine::Transform* root = m_Truck->transform();
            // The step is per frame, so 1 unit at 60 frames a second is a speed of 60. A step of 0
            // lets time pass while the truck stands still.
            root->setPosition(root->position() + Engine::Vector3(step, 0.0f, 0.0f));
            Frame();
            // The truck is updated by hand, after Frame, so its updaters see the position that was
            // just set.
            m_Truck->UpdateCharacter(1.0f / 60.0f);
        }
    }

    Character* m_Truck = nullptr;
    CharacterAnimationController* m_Animation = nullptr;
    Engine::Animator* m_Body = nullptr;
    Engine::Animator* m_Wheels = nullptr;
};

TEST_F(CharacterAnimationTest, ListenersAreHeldOnceAndUnregisteringLeavesAnEmptyEntry) {
    Start();
    int calls = 0;
    // The address of calls identifies the listener. Function objects cannot be compared with each
    // other, so registering twice and unregistering need such a key to recognise the same
    // listener.
    const CharacterAnimationController::ListenerHandler listener{
        &calls, [&calls](const eAnimationEvent&, CharacterAnimationController::Callback,
                         const CharacterAnimationController::ProgressionCallbacks*) { ++calls; }};
    m_Animation->RegisterAnimationEventListener(eAnimationEvent::STOMP, listener);
    m_Animation->RegisterAnimationEventListener(eAnimationEvent::STOMP, listener);
    m_Animation->TriggerAnimationEvent("STOMP");
    EXPECT_EQ(calls, 1);

    m_Animation->UnregisterAnimationEventListener(eAnimationEvent::STOMP, listener);
    // Unregistering the last listener empties the entry but does not remove it, which is why the
    // entry and its count are checked separately.
    EXPECT_TRUE(m_Animation->HasListenerEntry(eAnimationEvent::STOMP));
    EXPECT_EQ(m_Animation->ListenerCount(eAnimationEvent::STOMP), 0u);
    m_Animation->TriggerAnimationEvent("STOMP");
    EXPECT_EQ(calls, 1);
    // Unregistering from an event without entry is harmless.
    m_Animation->UnregisterAnimationEventListener(eAnimationEvent::DIZZY, listener);
    // Unregistering must not create an entry as a side effect of looking one up.
    EXPECT_FALSE(m_Animation->HasListenerEntry(eAnimationEvent::DIZZY));
}

TEST_F(CharacterAnimationTest, EventsOfOneNameAllFireOnTheirAnimatorsClampedToTheArray) {
    m_Animation->AnimationEvents().push_back(EventOf("STOMP", "Stomp", -3));           // slot 0
    m_Animation->AdditionalAnimationEvents().push_back(EventOf("STOMP", "Stomp", 7));  // slot 1
    m_Animation->AdditionalAnimationEvents().push_back(EventOf("DIZZY", "Dizzy", 1));
    Start();
    // One event from the array and two additional ones make three.
    ASSERT_EQ(m_Animation->RuntimeAnimationEvents().size(), 3u);
    // The runtime list points into the event arrays and holds no copies. Events therefore have to
    // be added before Start: a later push_back could move the elements and leave these pointers
    // dangling.
    EXPECT_EQ(m_Animation->RuntimeAnimationEvents()[0], &m_Animation->AnimationEvents()[0]);  // the array first
    EXPECT_EQ(m_Animation->GetAnimator(-3), m_Body);
    EXPECT_EQ(m_Animation->GetAnimator(7), m_Wheels);

    // One call fires both STOMP records, one on each animator, and leaves the DIZZY record alone.
    m_Animation->TriggerAnimationEvent("STOMP");
    EXPECT_TRUE(m_Body->GetBool("Stomp"));
    EXPECT_TRUE(m_Wheels->GetBool("Stomp"));
    EXPECT_FALSE(m_Wheels->GetBool("Dizzy"));

    m_Animation->ResetAnimationEvent("STOMP");
    EXPECT_FALSE(m_Body->GetBool("Stomp"));
    EXPECT_FALSE(m_Wheels->GetBool("Stomp"));

    m_Animation->TriggerAnimationEvent("DIZZY");
    m_Animation->ResetAllTriggers();
    EXPECT_FALSE(m_Wheels->GetBool("Dizzy"));
}

TEST_F(CharacterAnimationTest, AnUnknownNameIsLoggedWhenTheTruckLoadsAndSkippedWhenFired) {
    m_Animation->AnimationEvents().push_back(EventOf("WOBBLE", "Stomp", 0));
    // The capture starts before the truck does, because the first error is logged during
    // initialisation.
    Engine::ScopedLogCapture log;
    Start();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "\"WOBBLE\""));
    // Without clearing, the error from loading would still be in the log and could be mistaken for
    // the one from firing.
    log.log().Clear();
    EXPECT_NO_THROW(m_Animation->TriggerAnimationEvent("WOBBLE"));
    // The record is matched by its name as text, so its trigger is set even though the name is no
    // known event. Only then does turning the name into an event fail, and that ends in a log
    // entry, not an exception.
    EXPECT_TRUE(m_Body->GetBool("Stomp"));  // the matching event fired first
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "is no animation event"));
}

TEST_F(CharacterAnimationTest, ParametersPauseAndCallbacksReachEveryAnimator) {
    m_Animation->AnimationEvents().push_back(EventOf("STOMP", "Stomp", 0));
    // The id matches the m_StateID of the behaviour on the Idle state in MakeAnimator.
    m_Animation->AnimationEvents()[0].m_AnimationEndedCallback.m_CallbackStateID = "Idle";
    Start();
    m_Wheels->gameObject()->SetActive(false);
    m_Animation->SetAnimatorFloat("SideLean", 0.5f);
    m_Animation->SetAnimatorInt("Pick", 3);
    EXPECT_FLOAT_EQ(m_Body->GetFloat("SideLean"), 0.5f);
    EXPECT_EQ(m_Body->GetInteger("Pick"), 3);
    EXPECT_FLOAT_EQ(m_Wheels->GetFloat("SideLean"), 0.0f);  // an inactive animator is left alone
    // The wheels are active again before the pause, so both animators can show that it reaches
    // them.
    m_Wheels->gameObject()->SetActive(true);

    m_Truck->OnPause();
    EXPECT_FLOAT_EQ(m_Body->speed(), 0.0f);
    EXPECT_FLOAT_EQ(m_Wheels->speed(), 0.0f);
    m_Truck->OnResume();
    EXPECT_FLOAT_EQ(m_Body->speed(), 1.0f);

    auto& data = m_Animation->AnimationEvents()[0];
    // The callback does nothing, as only its presence matters: it makes the record pending until
    // it is cleared.
    m_Animation->TriggerAnimationEvent("STOMP", [] {});
    EXPECT_TRUE(data.m_AnimationEndedCallback.IsPending());
    m_Animation->ClearAnimationEventCallbacks("STOMP");
    EXPECT_FALSE(data.m_AnimationEndedCallback.IsPending());
}

// The field runners is the value given to SetUpdateAnimationRunners, and running says whether
// RunSpeed should stay at 1 or fall to 0.
struct RunCase {
    const eCharacterStateID* state;
    bool runners;
    bool running;
};

TEST_F(CharacterAnimationTest, RunSpeedFollowsMovementOnlyWhileMovingOrMovedByAnother) {
    auto* running = m_Truck->gameObject()->AddComponent<KOVA::Animation::RunningAnimationUpdater>();
    running->SetAnimator(m_Body);
    auto* run = m_Truck->gameObject()->AddComponent<CharacterRunAnimUpdater>();
    run->SetRunAnimUpdater(running);
    m_Animation->AnimationUpdaters().push_back(run);
    Start();
    const RunCase cases[] = {
        {&eCharacterStateID::MOVING, true, true},       {&eCharacterStateID::MOVE_BY_OTHER, true, true},
        {&eCharacterStateID::NOT_MOVABLE, true, false}, {&eCharacterStateID::IDLE, true, false},
        {&eCharacterStateID::MOVING, false, false},
    };
    for (const RunCase& c : cases) {
        m_Animation->SetUpdateAnimationRunners(true);
        // Each case starts from a full run. A RunSpeed of 0 afterwards then shows that the value
        // was brought down, not that it had not risen yet.
        SetState(eCharacterStateID::MOVING);
        Move(3, 1.0f);  // 60 units a second: a full run
        ASSERT_FLOAT_EQ(m_Body->GetFloat("RunSpeed"), 1.0f);
        m_Animation->SetUpdateAnimationRunners(c.runners);
        SetState(*c.state);
        // The truck keeps moving just as fast in every case, so a difference can come only from
        // its state or from the switch.
        Move(3, 1.0f);
        EXPECT_FLOAT_EQ(m_Body->GetFloat("RunSpeed"), c.running ? 1.0f : 0.0f) << c.state->Value() << c.runners;
    }
}

TEST_F(CharacterAnimationTest, TheSpecialIdleComesAfterTenSecondsOfIdlingCountedAcrossDrives) {
    auto* idle = m_Truck->gameObject()->AddComponent<IdleAnimUpdater>();
    idle->SetAnimator(m_Body);
    idle->m_SpecialIdleTriggerName = "SpecialIdle";
    m_Animation->AnimationUpdaters().push_back(idle);
    Start();
    SetState(eCharacterStateID::IDLE);
    Move(360, 0.0f);  // 6 s of idling
    SetState(eCharacterStateID::MOVING);
    Move(300, 0.0f);  // 5 s of driving do not count
    SetState(eCharacterStateID::IDLE);
    Move(230, 0.0f);  // 9.83 s of idling
    EXPECT_FALSE(m_Body->GetBool("SpecialIdle"));
    // 360 + 230 + 12 idle frames make 602, or 10.03 s, just over the ten seconds. Had the 300
    // driving frames counted, the trigger would have been set before the previous check.
    Move(12, 0.0f);
    EXPECT_TRUE(m_Body->GetBool("SpecialIdle"));
    EXPECT_TRUE(idle->SpecialIdleTimer().IsStarted());  // the next one is counted from here

    // Without a trigger name nothing is set and the timer waits for the next idle frame.
    m_Body->ResetTrigger("SpecialIdle");
    idle->m_SpecialIdleTriggerName.clear();
    // 601 frames are 10.02 s, so the ten-second mark is passed again whatever time was left over
    // from before.
    Move(601, 0.0f);
    EXPECT_FALSE(m_Body->GetBool("SpecialIdle"));
}

struct LeanCase {
    bool reverse;
    float side;
};

TEST_F(CharacterAnimationTest, AFullSpeedTurnLeansFullyIntoTheTurnMirroredInReverse) {
    LoadArenaNavigation();  // the normalised speed is the agent's
    for (const LeanCase& c : {LeanCase{false, 1.0f}, LeanCase{true, -1.0f}}) {
        Character* truck = HandBuiltTruck(eCharacterName::Havrok, {-8, 0, -8});
        CharacterTesting::DrivingParts parts = CharacterTesting::AddDrivingParts(truck);
        // The agent must not place or turn the truck, because the test turns the root itself and
        // the lean is worked out from that turn.
        parts.Agent->setUpdatePosition(false);
        parts.Agent->setUpdateRotation(false);
        auto* animation = truck->gameObject()->AddComponent<CharacterAnimationController>();
        Engine::Animator* body = MakeAnimator("LeanBody", truck->transform());
        animation->Animators() = {body};
        auto* lean = truck->gameObject()->AddComponent<LeaningAnimUpdater>();
        lean->SetAnimator(body);
        lean->m_SideLeanParameter.ParameterName = "SideLean";
        lean->m_ForwardLeanParameter.ParameterName = "ForwardLean";
        lean->m_DirectionParam = "Reverse";
        animation->AnimationUpdaters().push_back(lean);
        // The animation controller goes last, behind the controllers that supply the movement and
        // speed it shows. The list type is written out because the four pointers differ in type
        // and would not deduce to one.
        for (KOVA::Characters::BaseCharacterController* controller :
             std::initializer_list<KOVA::Characters::BaseCharacterController*>{parts.Navigation, parts.Speed,
                                                                               parts.Body, animation})
            truck->AddCharacterController(controller);
        truck->Initialize(true, true);
        if (c.reverse)
            parts.Navigation->FlipMovingDirection(KOVA::Characters::NavigationController::eMovingDirection::BACKWARD);
        truck->GetCharacterContext()->SetState(eCharacterStateID::MOVING.Value());
        parts.Speed->SetCurrentSpeed(6.0f, false);  // the default speed: normalised 1
        // Ten frames of 2 degrees turn the truck by 20 degrees in all, which gives the lean time
        // to reach its end.
        for (int i = 0; i < 10; ++i) {
            Engine::Transform* root = truck->transform();
            Engine::Vector3 euler = root->eulerAngles();
            euler.y += 2.0f;  // 120 degrees a second to the right
            root->setEulerAngles(euler);
            Frame();
            // The velocity follows the heading just set, so the truck drives along its curve and
            // does not slide sideways. It is set after Frame so that the agent's simulation does
            // not replace it before the update.
            parts.Agent->setVelocity(root->forward() * 6.0f);
            truck->UpdateCharacter(1.0f / 60.0f);
        }
        // Both passes turn to the same side. Only the driving direction differs, and it flips the
        // sign of the lean.
        EXPECT_NEAR(body->GetFloat("SideLean"), c.side, 1e-3f) << c.reverse;
        EXPECT_FLOAT_EQ(body->GetFloat("Reverse"), c.reverse ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(body->GetFloat("ForwardLean"), -0.1f);  // no boost: at rest

        // A boost of twice the default speed leans fully forward.
        parts.Speed->SetCurrentSpeed(12.0f, false);
        // The agent's speed is raised as well, so its former limit does not hold back the velocity
        // of 12.
        parts.Agent->setSpeed(12.0f);
        for (int i = 0; i < 3; ++i) {
            Frame();
            parts.Agent->setVelocity(truck->transform()->forward() * 12.0f);
            truck->UpdateCharacter(1.0f / 60.0f);
        }
        EXPECT_NEAR(body->GetFloat("ForwardLean"), 1.0f, 1e-3f);
    }
}

// ---- stunts ----------------------------------------------------------------------------------------------------

TweenData Step(eStuntType type, Engine::Vector3 value, float time, bool append, float insert = 0.0f) {
    // Builds one step of a stunt. With append set, the step starts after everything placed so far;
    // otherwise it starts at the given insert time, counted from the beginning of the stunt.
    // Values are local, so the tests read the target's local position, scale and angles.
    TweenData data;
    data.StuntType = type;
    data.IsLocal = true;
    data.VectorValue = value;
    data.LerpTime = time;
    data.Append = append;
    data.InsertTime = insert;
    return data;
}

// Adds a stunt controller and a child transform for the stunts to move, so the tweens leave the
// truck's own root alone. As with the base fixture, records are added first and StartStunts then
// initialises the truck.
class CharacterStuntTest : public CharacterAnimationTest {
protected:
    void SetUp() override {
        CharacterAnimationTest::SetUp();
        m_Stunts = m_Truck->gameObject()->AddComponent<CharacterStuntController>();
        m_Target = Engine::GameObject::Create("StuntBody")->transform();
        m_Target->SetParent(m_Truck->transform(), false);
    }
    StuntData Stunt(const char* event, std::vector<TweenData> steps, bool playCompletely = false) {
        StuntData stunt;
        stunt.AnimationEvent = event;
        // Stunts made here share one target, so two of them compete for the same transform even
        // when one moves it and the other scales it.
        stunt.StuntTransform = m_Target;
        stunt.Tweens = std::move(steps);
        stunt.PlayCompletely = playCompletely;
        return stunt;
    }
    void StartStunts() {
        m_Truck->AddCharacterController(m_Animation);
        // Stunts are played through the animation controller's events, so the truck needs both
        // controllers.
        m_Truck->AddCharacterController(m_Stunts);
        m_Truck->Initialize(true, true);
    }
    CharacterStuntController* m_Stunts = nullptr;
    Engine::Transform* m_Target = nullptr;
};

// On the timeline A runs from 0 to 0.5 s, B from 0.2 to 0.8 s, and C turns y to 90 degrees from
// 0.8 to 1.0 s. C waits for the later of the two ends, 0.8 s, and not for the end of A, the last
// step appended.
TEST_F(CharacterStuntTest, AnInsertedStepStartsAtItsTimeAndTheNextAppendWaitsForBoth) {
    // A: x to 1 over 0.5 s; B (inserted at 0.2 s): scale to 2 over 0.6 s, ending at 0.8 s; C: y to 1 after both.
    m_Stunts->Stunts().push_back(Stunt("STOMP", {Step(eStuntType::Position, {1, 0, 0}, 0.5f, true),
                                                 Step(eStuntType::Scale, {2, 2, 2}, 0.6f, false, 0.2f),
                                                 Step(eStuntType::Rotation, {0, 90, 0}, 0.2f, true)}));
    StartStunts();
    int ended = 0;
    m_Animation->TriggerAnimationEvent("STOMP", [&ended] { ++ended; });
    // The frame counts add up: 6, 18, 42, 51 and 63 frames at 60 a second give the times noted
    // beside them.
    Frames(6);  // 0.1 s
    EXPECT_FLOAT_EQ(m_Target->localScale().x, 1.0f);
    EXPECT_GT(m_Target->localPosition().x, 0.0f);
    Frames(12);  // 0.3 s
    EXPECT_GT(m_Target->localScale().x, 1.0f);
    Frames(24);  // 0.7 s: A done, B running, C waiting
    EXPECT_FLOAT_EQ(m_Target->localPosition().x, 1.0f);
    // B has run for 0.5 s of its 0.6 s here, so the scale is near 2 but not there yet.
    EXPECT_LT(m_Target->localScale().x, 2.0f);
    EXPECT_NEAR(m_Target->localEulerAngles().y, 0.0f, 1e-3f);
    Frames(9);  // 0.85 s: C under way
    EXPECT_GT(m_Target->localEulerAngles().y, 1.0f);
    // The ends of A and B do not call back. The callback belongs to the whole stunt and comes
    // once, when C has finished.
    EXPECT_EQ(ended, 0);
    Frames(12);  // 1.05 s
    EXPECT_NEAR(m_Target->localEulerAngles().y, 90.0f, 1e-2f);
    EXPECT_EQ(ended, 1);
}

TEST_F(CharacterStuntTest, ASecondStuntOnTheTransformCompletesTheFirstAndPlayCompletelyIsNotRestarted) {
    m_Stunts->Stunts().push_back(Stunt("STOMP", {Step(eStuntType::Position, {0, 2, 0}, 1.0f, true)}, true));
    m_Stunts->Stunts().push_back(Stunt("DIZZY", {Step(eStuntType::Scale, {3, 3, 3}, 1.0f, true)}));
    m_Stunts->Stunts().push_back(
        Stunt("DIZZY", {Step(eStuntType::Scale, {9, 9, 9}, 1.0f, true)}));  // never: first wins
    StartStunts();
    std::vector<std::string> ended;
    m_Animation->TriggerAnimationEvent("STOMP", [&ended] { ended.push_back("stomp"); });
    Frames(12);
    // This is the height 0.2 s into a stunt of one second. It serves only as a mark that the next
    // frame must pass, showing that the second trigger did not start the stunt over.
    const float halfway = m_Target->localPosition().y;
    m_Animation->TriggerAnimationEvent("STOMP", [&ended] { ended.push_back("stomp again"); });  // ignored
    Frames(1);
    EXPECT_GT(m_Target->localPosition().y, halfway);

    m_Animation->TriggerAnimationEvent("DIZZY", [&ended] { ended.push_back("dizzy"); });
    // No frame has run since the trigger, so the first stunt is completed, and its callback made,
    // inside the call itself. PlayCompletely protects a stunt from being restarted by its own
    // event, not from being finished early by another one on the same transform.
    EXPECT_FLOAT_EQ(m_Target->localPosition().y, 2.0f);  // the stomp jumped to its end
    EXPECT_EQ(ended, (std::vector<std::string>{"stomp"}));
    // 70 frames are about 1.17 s, enough for the one-second stunt to end.
    Frames(70);
    // Two records answer to DIZZY and only the first is used, so the scale ends at 3 and not at 9.
    EXPECT_FLOAT_EQ(m_Target->localScale().x, 3.0f);
    EXPECT_EQ(ended, (std::vector<std::string>{"stomp", "dizzy"}));

    // Clean-up kills without completing and unregisters.
    m_Animation->TriggerAnimationEvent("DIZZY", [&ended] { ended.push_back("late"); });
    m_Truck->CleanUp();
    // The wait is longer than the stunt, so a tween that had survived the clean-up would have
    // added "late" by now.
    Frames(70);
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(CharacterStuntTest, AStuntWithoutTransformNeverCallsBack) {
    StuntData stunt = Stunt("STOMP", {Step(eStuntType::Position, {0, 2, 0}, 0.1f, true)});
    // Without a transform there is nothing to tween, so no stunt starts and nothing reaches its
    // end.
    stunt.StuntTransform = nullptr;
    m_Stunts->Stunts().push_back(stunt);
    StartStunts();
    int ended = 0;
    m_Animation->TriggerAnimationEvent("STOMP", [&ended] { ++ended; });
    m_Animation->TriggerAnimationEvent("IDLE", [&ended] { ++ended; });  // no record names it
    // 20 frames are 0.33 s, well beyond the 0.1 s the step would take. Code that passes a callback
    // therefore cannot count on it coming when the record has no transform or the event has no
    // record.
    Frames(20);
    EXPECT_EQ(ended, 0);
}

}  // namespace
