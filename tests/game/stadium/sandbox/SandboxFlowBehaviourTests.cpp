// The world objects' wiring: triggers from collisions, zones and state
// changes with their once, per-run, truck and tier gates, counters, timers,
// couplings between objects, ending states, switching nodes and shaking the
// camera.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rig/ImpulseSource.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/rendering/LODHelper.h"
#include "game/stadium/sandbox/behaviours/CameraShakeBehaviour.h"
#include "game/stadium/sandbox/behaviours/EndStateBehaviour.h"
#include "game/stadium/sandbox/behaviours/OtherWorldObjectStateBehaviour.h"
#include "game/stadium/sandbox/behaviours/SetActiveBehaviour.h"
#include "game/stadium/sandbox/behaviours/TimerBehaviour.h"
#include "game/stadium/sandbox/behaviours/TriggerCounterBehaviour.h"
#include "game/stadium/sandbox/behaviours/WorldObjectTriggerBehaviour.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/collisions/WorldObjectCastReceiver.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectValidator.h"
#include "tests/game/stadium/sandbox/SandboxBehaviourTestSupport.h"

namespace FlowBehaviourTests {

using namespace BehaviourTesting;

constexpr float kFrame = 1.0f / 60.0f;

// Handed by address to LODHelper as the answer for a high-end device.
bool HighEndOn() { return true; }

class FlowBehaviourTest : public BehaviourTest {
protected:
    /// An object whose one state "IDLE" (next "DONE") holds a trigger that fires a counter.
    WorldObject* Breakable(const std::string& name, WorldObjectTriggerBehaviour*& trigger,
                           TestCountingBehaviour*& fired) {
        // The object is not started here, so a test can still change the trigger's gates. Trigger
        // and counter come back through reference parameters: a second call with the same
        // variables points them at the new object, and the earlier object's pair is no longer
        // reachable through them.
        WorldObject* worldObject = Object(name);
        WorldObjectState* idle = AddState(worldObject, "IDLE");
        WorldObjectState* done = AddState(worldObject, "DONE");
        idle->SetNextStateField(done);
        trigger = Add<WorldObjectTriggerBehaviour>(idle);
        fired = Target<TestCountingBehaviour>(idle);
        trigger->AddBehaviourToTrigger(fired);
        return worldObject;
    }
};

TEST_F(FlowBehaviourTest, ADefaultTriggerFiresOnceInItsObjectsLifeForTheCurrentTruck) {
    WorldObjectTriggerBehaviour* trigger = nullptr;
    TestCountingBehaviour* fired = nullptr;
    WorldObject* crate = Breakable("Crate", trigger, fired);
    Start(crate);
    WorldObjectContext* context = crate->Context();

    // The refused batches come first on purpose. If another truck's batch or an empty one used up
    // the single firing, the current truck's collision would find nothing left.
    context->OnCollisionReceived(Batch(m_Other));
    EXPECT_EQ(fired->Triggers, 0) << "another truck's batch";
    context->OnCollisionReceived({});
    EXPECT_EQ(fired->Triggers, 0) << "an empty batch names no truck";
    context->OnCollisionReceived(Batch(m_Current));
    EXPECT_EQ(fired->Triggers, 1);
    EXPECT_EQ(fired->Characters.back(), nullptr) << "a collision hands down no truck";
    // The once gate is shared by all sources: after the first collision, a further collision, a
    // zone entry and a collision after re-entering the state all leave the count at 1.
    context->OnCollisionReceived(Batch(m_Current));
    context->OnWithinZone(Sensor(m_Current));
    context->SetState("DONE");
    context->SetState("IDLE");  // re-entering its state does not re-arm it
    context->OnCollisionReceived(Batch(m_Current));
    EXPECT_EQ(fired->Triggers, 1);

    // A second object fires on its first zone entry, and hands the entering truck down.
    WorldObject* barrel = Breakable("Barrel", trigger, fired);
    Start(barrel);
    // Both variables now belong to the barrel, whose counter starts at 0, so the 1 below is its
    // own first firing and owes nothing to the crate.
    barrel->Context()->OnWithinZone(Sensor(m_Current));
    barrel->Context()->OnWithinZone(Sensor(m_Current));
    EXPECT_EQ(fired->Triggers, 1);
    EXPECT_EQ(fired->Characters.back(), m_Current);
    EXPECT_EQ(trigger->ZoneTriggeringCharacter(), nullptr) << "cleared after the call";
}

TEST_F(FlowBehaviourTest, APerRunTriggerGoesToItsFallbackAfterASceneReload) {
    for (const bool withFallback : {true, false}) {
        SCOPED_TRACE(withFallback ? "with a fallback" : "without a fallback");
        // Each pass uses its own id, because a triggered id is remembered beyond the object's life
        // and would make the second pass start as already triggered.
        const std::string id = withFallback ? "Arena.Gate" : "Arena.Door";
        TestCountingBehaviour* fallbackFired = nullptr;
        // Builds and starts a gate, and is called again for the reload. Each call also replaces
        // fallbackFired when there is a fallback, so counts read after a rebuild start from 0.
        auto build = [&](TestCountingBehaviour*& fired) {
            WorldObjectTriggerBehaviour* trigger = nullptr;
            WorldObject* gate = Breakable("Gate", trigger, fired);
            trigger->SetTriggerOncePerSession(true, id);
            if (withFallback) {
                WorldObjectState* idle = gate->Context()->WorldObjectStates().front();
                auto* fallback = Target<WorldObjectTriggerBehaviour>(idle);
                // Without this the fallback would fire a single time, and the two fallback firings
                // expected after the reload could not happen.
                fallback->SetTriggerOnce(false);
                fallbackFired = Target<TestCountingBehaviour>(idle);
                fallback->AddBehaviourToTrigger(fallbackFired);
                idle->AddBehaviour(fallback);  // the state initialises it; it hears nothing itself
                // The fallback is on the state's list, so its own collision and zone triggers are
                // turned off. Otherwise it would also fire directly and the counts would mix both
                // routes.
                fallback->SetTriggerOnCollision(false);
                fallback->SetTriggerOnZoneEnter(false);
                trigger->SetPerSessionFallback(fallback);
            }
            Start(gate);
            return gate;
        };
        TestCountingBehaviour* fired = nullptr;
        WorldObject* gate = build(fired);
        // The first collision fires the trigger and records the id. The second finds the id used
        // and goes to the fallback, or nowhere when there is none.
        gate->Context()->OnCollisionReceived(Batch(m_Current));
        gate->Context()->OnCollisionReceived(Batch(m_Current));
        EXPECT_EQ(fired->Triggers, 1);
        EXPECT_TRUE(WorldObjectTriggerBehaviour::DidTriggerThisSession(id));
        if (withFallback) {
            EXPECT_EQ(fallbackFired->Triggers, 1) << "a second trigger in the same run";
        }

        // The scene reloads: the object is built anew and the run remembers the id.
        Engine::Object::DestroyImmediate(gate->gameObject());
        WorldObject* reloaded = build(fired);
        // The id is already used, so the collision and the zone entry both go to the fallback,
        // which makes 2 on the new counter, and the main target stays at 0.
        reloaded->Context()->OnCollisionReceived(Batch(m_Current));
        reloaded->Context()->OnWithinZone(Sensor(m_Current));
        EXPECT_EQ(fired->Triggers, 0);
        if (withFallback) {
            EXPECT_EQ(fallbackFired->Triggers, 2);
        }
        Engine::Object::DestroyImmediate(reloaded->gameObject());
    }
}

TEST_F(FlowBehaviourTest, ACastReceiverFiltersTheBatch) {
    WorldObjectTriggerBehaviour* trigger = nullptr;
    TestCountingBehaviour* fired = nullptr;
    WorldObject* crate = Breakable("Crate", trigger, fired);
    auto* lid = Engine::GameObject::Create("Lid")->AddComponent<WorldObjectCastReceiver>();
    auto* side = Engine::GameObject::Create("Side")->AddComponent<WorldObjectCastReceiver>();
    trigger->SetCastReceiver(lid);
    Start(crate);
    crate->Context()->OnCollisionReceived(Batch(m_Current, {side}));
    EXPECT_EQ(fired->Triggers, 0) << "the current truck, but not on the receiver";
    // One match is enough: the batch still names the side, but the lid is in it too.
    crate->Context()->OnCollisionReceived(Batch(m_Current, {side, lid}));
    EXPECT_EQ(fired->Triggers, 1);
}

TEST_F(FlowBehaviourTest, ZonesCountTheCurrentTruckOnlyWhileADeactivationFiresWhateverTheTruckAndTier) {
    WorldObjectTriggerBehaviour* trigger = nullptr;
    TestCountingBehaviour* fired = nullptr;
    WorldObject* zone = Breakable("Zone", trigger, fired);
    // The once gate is opened so that the counts below show the truck and tier gates alone.
    trigger->SetTriggerOnce(false);
    trigger->SetTriggerOnZoneExit(true);
    Start(zone);
    WorldObjectContext* context = zone->Context();
    context->OnWithinZone(Sensor(m_Other));
    context->OnOutsideZone(Sensor(m_Other));
    EXPECT_EQ(fired->Triggers, 0);
    // Entering makes 1, the update adds nothing, and the cancelled zone counts as leaving, which
    // makes 2.
    context->OnWithinZone(Sensor(m_Current));
    context->OnZoneUpdate(Sensor(m_Current));  // updates are off by default
    context->OnZoneCancelled(Sensor(m_Current));
    EXPECT_EQ(fired->Triggers, 2);
    // The gate is read when an event arrives, so changing it on a running object takes effect with
    // the next zone entry.
    trigger->SetTriggerOnlyForCurrentCharacter(false);
    context->OnWithinZone(Sensor(m_Other));
    EXPECT_EQ(fired->Triggers, 3);
    EXPECT_EQ(fired->Characters.back(), m_Other);

    // High-end only: no tier manager answers, so only the deactivation fires.
    WorldObject* gated = Breakable("Gated", trigger, fired);
    trigger->SetTriggerOnce(false);
    // The gates are set before Start, so the state's first begin is held back as well. That is why
    // the count is still 0 after Start, a collision and a zone entry, although triggering on
    // activation is on.
    trigger->SetTriggerOnHighEndOnly(true);
    trigger->SetTriggerOnActivate(true);
    trigger->SetTriggerOnDeactivate(true);
    Start(gated);
    gated->Context()->OnCollisionReceived(Batch(m_Current));
    gated->Context()->OnWithinZone(Sensor(m_Current));
    EXPECT_EQ(fired->Triggers, 0);
    // Ending the state fires the deactivation trigger past the tier gate, and the object still
    // moves on to its next state.
    gated->ForceEndCurrentState();
    EXPECT_EQ(fired->Triggers, 1);
    EXPECT_EQ(StateOf(gated), "DONE");

    // With the query answering yes, re-entering the state fires the activation trigger that was
    // held back at the start, so the count goes from 1 to 2.
    KOVA::Culling::LODHelper::SetHighEndPhysicsQuery(&HighEndOn);
    gated->Context()->SetState("IDLE");
    EXPECT_EQ(fired->Triggers, 2) << "the state's begin passes the gate on a high-end device";
}

TEST_F(FlowBehaviourTest, ATriggerEndsItsStateOrSwitchesToTheOverrideAndCanFollowTheCurrentTruck) {
    WorldObjectTriggerBehaviour* trigger = nullptr;
    TestCountingBehaviour* fired = nullptr;
    WorldObject* crate = Breakable("Crate", trigger, fired);
    // With no override set, ending the state leads to the state's own next one, which Breakable
    // sets to "DONE".
    trigger->SetEndStateOnTrigger(true);
    Start(crate);
    crate->Context()->OnCollisionReceived(Batch(m_Current));
    EXPECT_EQ(StateOf(crate), "DONE");

    WorldObject* door = Breakable("Door", trigger, fired);
    WorldObjectState* open = AddState(door, "OPEN");
    trigger->SetEndStateOnTrigger(true);
    // The door's idle state still has "DONE" as its next state, so ending up in "OPEN" shows that
    // the override wins.
    trigger->SetNextStateOverride(open);
    trigger->SetTriggerOnCharacterChanged(true);
    trigger->SetTriggerOnCollision(false);
    trigger->SetTriggerOnce(false);
    Start(door);
    crate->Context()->OnCollisionReceived(Batch(m_Current));
    EXPECT_EQ(StateOf(door), "IDLE");
    m_Characters->SetAsCurrentCharacter(m_Other);
    EXPECT_EQ(fired->Triggers, 1);
    EXPECT_EQ(StateOf(door), "OPEN");
    // The once gate is off here, so it cannot be what holds the count at 1: the door has left the
    // state, and a second change of truck no longer reaches the trigger.
    m_Characters->SetAsCurrentCharacter(m_Current);
    EXPECT_EQ(fired->Triggers, 1) << "it stopped listening when its state was cancelled";
}

TEST_F(FlowBehaviourTest, ACounterFiresOnItsTargetRestartsWithItsStateAndAgainWithRestart) {
    WorldObject* pile = Object("Pile");
    WorldObjectState* idle = AddState(pile, "IDLE");
    AddState(pile, "OTHER");
    auto* counter = Add<TriggerCounterBehaviour>(idle);
    auto* reached = Target<TestCountingBehaviour>(idle);
    auto* notYet = Target<TestCountingBehaviour>(idle);
    counter->SetNoOfTriggers(3);
    counter->SetBehaviourToTrigger(reached);
    counter->SetBehaviourToTriggerOnConditionFail(notYet);
    Start(pile);
    // Counts 1 and 2 are below the target of 3, so both calls go to the condition-fail behaviour.
    counter->TriggerBehavior();
    counter->TriggerBehavior();
    EXPECT_EQ(notYet->Triggers, 2);
    // The detour through another state takes the count back to 0. Had it been kept, the next
    // trigger would be the third and would fire.
    pile->Context()->SetState("OTHER");
    pile->Context()->SetState("IDLE");
    counter->TriggerBehavior();
    EXPECT_EQ(reached->Triggers, 0) << "the state's restart reset the count";
    counter->TriggerBehavior();
    counter->TriggerBehavior();
    EXPECT_EQ(reached->Triggers, 1) << "the third trigger of one state run";
    // This is the fourth trigger of the run. The test is for having reached the target, not for
    // being equal to it, so it fires again.
    counter->TriggerBehavior();
    EXPECT_EQ(reached->Triggers, 2) << "without restart every later trigger is past the target";

    // The state is left and re-entered first, so the loop starts from 0 and not from the 4 counted
    // so far. With restart on, six triggers fire on the third and the sixth, taking the total from
    // 2 to 4.
    counter->SetRestartCounter(true);
    pile->Context()->SetState("OTHER");
    pile->Context()->SetState("IDLE");
    for (int i = 1; i <= 6; ++i) counter->TriggerBehavior();
    EXPECT_EQ(reached->Triggers, 4) << "fired on the third and the sixth";
}

TEST_F(FlowBehaviourTest, ACountersControllerKeepsTheCountAcrossStates) {
    WorldObject* pile = Object("Pile");
    auto* controller = pile->gameObject()->AddComponent<TriggerCounterController>();
    // The controller is attached before Start, after which the counter is expected to have found
    // it.
    pile->AddController(controller);
    WorldObjectState* idle = AddState(pile, "IDLE");
    AddState(pile, "OTHER");
    auto* counter = Add<TriggerCounterBehaviour>(idle);
    auto* reached = Target<TestCountingBehaviour>(idle);
    counter->SetUseController(true);
    counter->SetNoOfTriggers(2);
    counter->SetBehaviourToTrigger(reached);
    Start(pile);
    EXPECT_EQ(counter->Controller(), controller);
    // One trigger before the detour and one after it add up to the target of 2. A counter keeping
    // its own count would be back at 1 here and would not fire.
    counter->TriggerBehavior();
    pile->Context()->SetState("OTHER");
    pile->Context()->SetState("IDLE");
    counter->TriggerBehavior();
    EXPECT_EQ(reached->Triggers, 1);
    EXPECT_EQ(controller->IncrementTriggerCounter(nullptr), 0) << "an unregistered counter changes nothing";
    // Cleaning up the object also takes the counter off the controller's register.
    pile->CleanUp();
    EXPECT_FALSE(controller->IsRegistered(counter));
}

TEST_F(FlowBehaviourTest, ATimerCutShortByItsStatesEndNeverFiresAndRunsItsLowEndDurationOnLowEndDevices) {
    WorldObject* fuse = Object("Fuse");
    WorldObjectState* lit = AddState(fuse, "LIT");
    WorldObjectState* out = AddState(fuse, "OUT");
    lit->SetNextStateField(out);
    auto* timer = Add<TimerBehaviour>(lit);
    auto* done = Target<TestCountingBehaviour>(lit);
    timer->AddBehaviourToTriggerOnTimerDone(done);
    // The timer must not run from the state's begin, so the test alone decides when it starts.
    timer->SetTriggerOnActivate(false);
    Start(fuse);
    timer->TriggerBehavior();
    // The 0.8 here and the 0.5 after the detour make 1.3, more than the full second that completes
    // the timer below. A timer that merely paused with its state would have fired.
    fuse->UpdateWorldObject(0.8f);
    fuse->Context()->SetState("OUT");
    fuse->Context()->SetState("LIT");  // not started again on begin
    fuse->UpdateWorldObject(0.5f);
    EXPECT_EQ(done->Triggers, 0) << "the state's end stopped the timer";
    // A new start runs the whole duration again: the 0.8 spent earlier is not credited.
    timer->TriggerBehavior();
    fuse->UpdateWorldObject(1.0f);
    EXPECT_EQ(done->Triggers, 1);
    EXPECT_EQ(StateOf(fuse), "OUT") << "the timer ends its state";

    // Low-end is set before the object is started, and the duration read after Start is the
    // low-end one. This timer keeps its default of running from the state's begin, so it needs no
    // trigger by hand.
    KOVA::Culling::LODHelper::SetIsLowEnd(true);
    WorldObject* slow = Object("Slow");
    WorldObjectState* waiting = AddState(slow, "WAIT");
    waiting->SetNextStateField(AddState(slow, "GONE"));
    auto* lowEnd = Add<TimerBehaviour>(waiting);
    lowEnd->SetOverrideTimerDurationForLowEnd(true);
    int heard = 0;
    Start(slow);
    lowEnd->AddOnTimerDoneEvent({&heard, [&heard] { ++heard; }});
    EXPECT_FLOAT_EQ(lowEnd->TimerDuration(), 2.5f);
    Tamsel::Pausing::PauseManager::Instance().Pause();
    // An update of 3.0 would complete the 2.5 timer if pausing did not stop it.
    slow->UpdateWorldObject(3.0f);
    EXPECT_EQ(heard, 0) << "it stands still in the pause";
    Tamsel::Pausing::PauseManager::Instance().Resume();
    // Updates of 2.0 and 0.5 add up to exactly 2.5, so reaching the duration is enough to fire,
    // without passing it.
    slow->UpdateWorldObject(2.0f);
    EXPECT_EQ(StateOf(slow), "WAIT");
    slow->UpdateWorldObject(0.5f);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(StateOf(slow), "GONE");
}

class OtherObjectStateTest : public FlowBehaviourTest {
protected:
    /// An object of states "A" then "B" (then "C").
    WorldObject* Other(const std::string& name, bool tagged) {
        // The object is returned running in its first state. The tag goes on before Start, and
        // tests create this object before the switch that has to find it.
        WorldObject* other = Object(name);
        WorldObjectState* a = AddState(other, "A");
        WorldObjectState* b = AddState(other, "B");
        WorldObjectState* c = AddState(other, "C");
        a->SetNextStateField(b);
        b->SetNextStateField(c);
        if (tagged) other->AddTag(eWorldObjectTag::MT_STADIUM_WO);
        Start(other);
        return other;
    }
    /// A switch object whose state "OFF" (next "ON") holds the coupling, triggered by hand.
    OtherWorldObjectStateBehaviour* Switch(WorldObject*& switchObject) {
        // Unlike Other, the switch is returned without being started, so that the test can first
        // say which object it is coupled to.
        switchObject = Object("Switch");
        WorldObjectState* off = AddState(switchObject, "OFF");
        off->SetNextStateField(AddState(switchObject, "ON"));
        auto* coupling = Add<OtherWorldObjectStateBehaviour>(off);
        coupling->SetTriggerOnActivate(false);
        return coupling;
    }
};

TEST_F(OtherObjectStateTest, WithBothOverridesEmptyItEndsTheOtherObjectsStateFoundByTag) {
    WorldObject* other = Other("Gate", true);
    WorldObject* switchObject = nullptr;
    OtherWorldObjectStateBehaviour* coupling = Switch(switchObject);
    coupling->SetOtherWorldObjectTag("MT_STADIUM_WO");
    Start(switchObject);
    EXPECT_EQ(coupling->OtherWorldObject(), other);
    // Neither override is set, so the other object just ends "A" and goes to its next state, "B".
    coupling->TriggerBehavior();
    EXPECT_EQ(StateOf(other), "B");
    // The override names the target state directly. From "B" the normal next state would be "C",
    // so landing in "A" comes from the id.
    coupling->SetNextStateIDOverride("A");
    coupling->TriggerBehavior();
    EXPECT_EQ(StateOf(other), "A");
}

TEST_F(OtherObjectStateTest, TheOwnObjectFollowsWhenTheOtherReachesTheComparedStateOnce) {
    WorldObject* other = Other("Gate", false);
    WorldObject* switchObject = nullptr;
    OtherWorldObjectStateBehaviour* coupling = Switch(switchObject);
    coupling->SetOtherWorldObject(other);
    coupling->SetCompareStateAndTriggerSelf(true, "C");
    Start(switchObject);
    // The first end takes the other object to "B", which does not match, and the second to "C",
    // which does. The switch then ends its own state without the coupling ever being triggered by
    // hand.
    other->ForceEndCurrentState();
    EXPECT_EQ(StateOf(switchObject), "OFF");
    other->ForceEndCurrentState();
    EXPECT_EQ(StateOf(switchObject), "ON");
    // Both objects are put back and the match is repeated. The switch stays where it is, since it
    // follows a single time even after re-entering its state.
    switchObject->Context()->SetState("OFF");
    other->Context()->SetState("A");
    other->Context()->SetState("C");
    EXPECT_EQ(StateOf(switchObject), "OFF") << "once only";
}

TEST_F(OtherObjectStateTest, UnknownIdsAndTagsAreReportedAtLoadByNameAndSkippedAtRunTime) {
    WorldObject* other = Other("Gate", true);
    Engine::ScopedLogCapture log;
    WorldObject* switchObject = nullptr;
    OtherWorldObjectStateBehaviour* coupling = Switch(switchObject);
    coupling->SetOtherWorldObject(other);
    coupling->SetNextStateIDOverride("OPEN");
    // The validator runs on the object before it is started, so a wrong id is reported at load.
    // The report must name both the object and the quoted id to be of use to whoever set it up.
    const std::vector<std::string> problems = WorldObjectValidator::Problems(*switchObject);
    // An assertion that ends the test on failure, because the next lines index the first problem.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Switch"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("\"OPEN\""), std::string::npos) << problems[0];
    Start(switchObject);
    // No state has the id "OPEN", so the trigger does nothing and the other object keeps its
    // state.
    EXPECT_NO_THROW(coupling->TriggerBehavior());
    EXPECT_EQ(StateOf(other), "A") << "skipped";

    WorldObject* lost = nullptr;
    OtherWorldObjectStateBehaviour* byTag = Switch(lost);
    byTag->SetOtherWorldObjectTag("NO_SUCH_TAG");
    EXPECT_EQ(WorldObjectValidator::Problems(*lost).size(), 1u);
    // A tag that matches nothing must not stop the object from starting. The coupling is left
    // without a target, and triggering it later must cope with that.
    EXPECT_NO_THROW(Start(lost));
    EXPECT_EQ(byTag->OtherWorldObject(), nullptr);
    EXPECT_NO_THROW(byTag->TriggerBehavior());
    int errors = 0;
    for (const auto& entry : log->Entries()) errors += entry.type == Engine::LogType::Error ? 1 : 0;
    // A lower bound, so that further error lines from the same faults do not break the test.
    EXPECT_GE(errors, 3) << "each fault is logged";
}

TEST_F(FlowBehaviourTest, EndStateSetActiveAndCameraShakeAct) {
    WorldObject* crate = Object("Crate");
    WorldObjectState* idle = AddState(crate, "IDLE");
    idle->SetNextStateField(AddState(crate, "BROKEN"));
    auto* intact = Engine::GameObject::Create("Intact");
    auto* broken = Engine::GameObject::Create("Broken");
    auto* collider = crate->gameObject()->AddComponent<Engine::BoxCollider>();
    auto* swap = Target<SetActiveBehaviour>(idle);
    // The empty entry checks that a null node in the list is skipped and does not keep the others
    // from being switched.
    swap->ToSet() = {broken, nullptr};
    swap->CollidersToSet() = {collider};
    // False turns the listed nodes off, and the colliders with them.
    swap->SetActiveTrue(false);
    auto* hide = Target<SetActiveBehaviour>(idle);
    hide->ToSet() = {intact};
    hide->SetActiveTrue(false);
    // With a single node in the list the random pick has one possible outcome, which keeps the
    // check below exact.
    hide->SetActivateRandom(true);
    auto* shake = Target<CameraShakeBehaviour>(idle);
    auto* end = Add<EndStateBehaviour>(idle);
    Start(crate);

    // Triggered before a camera service exists, to show that the behaviour looks it up when
    // triggered and puts up with finding none. Once the service is set, the same behaviour works
    // without being set up again.
    shake->TriggerBehavior();  // no camera service: nothing
    auto* camera = Engine::GameObject::Create("Camera")->AddComponent<KOVA::SandboxCameraService>();
    auto* source = Engine::GameObject::Create("Shake")->AddComponent<Engine::Rig::ImpulseSource>();
    camera->SetCameraShake(source);
    KOVA::Services::Locator::Set(camera);
    shake->TriggerBehavior();
    shake->SetOverrideImpulse(true);
    shake->TriggerBehavior();
    // The early call left no impulse. The two calls after the service was set gave one each, with
    // and without the override.
    EXPECT_EQ(source->ImpulseCount(), 2u);

    swap->TriggerBehavior();
    hide->TriggerBehavior();
    EXPECT_FALSE(broken->activeSelf());
    EXPECT_FALSE(intact->activeSelf()) << "the only node of a random pick";
    EXPECT_FALSE(collider->enabled());
    // Comes last because it ends the state that the other behaviours were created on.
    end->TriggerBehavior();
    EXPECT_EQ(StateOf(crate), "BROKEN");
}

}  // namespace FlowBehaviourTests
