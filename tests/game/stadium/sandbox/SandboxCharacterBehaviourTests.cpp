// The world-object behaviours that act on the truck or on transforms:
// sending the truck to an object and hearing its arrival, changing the
// current truck in one trigger, following a transform and changing parents.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/stadium/sandbox/behaviours/ChangeParentBehaviour.h"
#include "game/stadium/sandbox/behaviours/CharacterAnimationBehaviour.h"
#include "game/stadium/sandbox/behaviours/CharacterMoveToBehaviour.h"
#include "game/stadium/sandbox/behaviours/FollowTransformBehaviour.h"
#include "game/stadium/sandbox/behaviours/FollowTransformController.h"
#include "game/stadium/sandbox/behaviours/ModifyCurrentCharacterBehaviour.h"
#include "game/stadium/sandbox/behaviours/NavigateToBehaviour.h"
#include "game/stadium/sandbox/characters/CharacterAnimationController.h"
#include "game/stadium/sandbox/characters/ITouchNavigation.h"
#include "game/stadium/sandbox/characters/eAnimationEvent.h"
#include "game/stadium/sandbox/characters/states/CharacterBoostState.h"
#include "game/stadium/sandbox/characters/states/CharacterDeactivatedState.h"
#include "game/stadium/sandbox/characters/states/CharacterIdleState.h"
#include "game/stadium/sandbox/characters/states/CharacterMoveByOtherState.h"
#include "game/stadium/sandbox/characters/states/CharacterMoveToTargetState.h"
#include "game/stadium/sandbox/characters/states/CharacterMovingState.h"
#include "game/stadium/sandbox/characters/states/CharacterNotMovableState.h"
#include "game/stadium/sandbox/collisions/WorldObjectCastReceiver.h"
#include "game/stadium/sandbox/touches/TouchNavigationService.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectValidator.h"
#include "tests/game/stadium/sandbox/SandboxBehaviourTestSupport.h"

namespace CharacterBehaviourTests {

using namespace BehaviourTesting;
using namespace KOVA::Characters;
using KOVA::Characters::Animation::eAnimationEvent;

// One sixtieth of a second, the step for driving objects by hand; the scripted move further down
// runs 70 of them, about 1.17 seconds.
constexpr float kFrame = 1.0f / 60.0f;

/// The markers as the truck's states drive them.
class TestMarkers : public ITouchNavigation {
public:
    // Both queries answer false whatever is asked, so a truck state that consults them finds no
    // receiver active. The receiver lists checked in these tests live in the separate
    // TouchNavigationService, not in this stub.
    bool IsCheckingActiveReceivers() const override { return false; }
    bool IsTouchActiveReceiver(const WorldObjectCastReceiver*) const override { return false; }
    void UpdateDestinationVisual(bool, bool, Engine::Vector3, bool) override {}
};

// Adds a drivable truck and an arena to drive it on to the general behaviour fixture. A test takes
// a truck from Driver(), a destination from Target(), and then advances the truck itself with
// Drive or DriveToRest; nothing moves between those calls.
class CharacterBehaviourTest : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        // The arena's navigation is loaded before a test body can call Driver(), so the truck's
        // agent is created with a floor to path over.
        LoadArenaNavigation();
        // The two touch services are registered under different types and do not replace each
        // other: code that asks for ITouchNavigation gets the stub, code that asks for
        // TouchNavigationService gets the real component.
        KOVA::Services::Locator::Set<ITouchNavigation>(std::make_shared<TestMarkers>());
        m_TouchNavigation =
            Engine::GameObject::Create("TouchNavigation")->AddComponent<KOVA::Services::TouchNavigationService>();
        KOVA::Services::Locator::Set(m_TouchNavigation);
    }

    /// A truck with the real states and its driving parts on the arena floor, made current.
    Character* Driver(Engine::Vector3 position = {-8, 0, -8}) {
        Engine::GameObject* root = Engine::GameObject::Create("Driver");
        // The position is set before a component is added, so the agent and the controllers are
        // built where the truck is meant to stand.
        root->transform()->setPosition(position);
        auto* truck = root->AddComponent<Character>();
        auto definition = std::make_shared<CharacterDefinition>();
        definition->m_CharacterName = eCharacterName::Slovin;
        truck->SetCharacterDefinition(definition);
        auto* context = root->AddComponent<CharacterContext>();
        // The link runs both ways: the context needs the truck whose states it runs, and the truck
        // needs the context to answer CurrentStateID(). Both must be in place before Initialize.
        context->SetCharacter(truck);
        truck->SetCharacterContext(context);
        // Idle is created first because four of the states below take it as their next state: the
        // two scripted moves, NOT_MOVABLE and DEACTIVATED. A truck leaving one of those ends in
        // IDLE, which is what DriveToRest waits for.
        auto* idle = AddTruckState<CharacterIdleState>(root, eCharacterStateID::IDLE, {"BOOST"});
        context->SetInitialState(idle);
        AddTruckState<CharacterMovingState>(root, eCharacterStateID::MOVING, {"BOOST"});
        AddTruckState<CharacterMoveToTargetState>(root, eCharacterStateID::MOVE_TO_TARGET)->SetNextStateField(idle);
        AddTruckState<CharacterMoveByOtherState>(root, eCharacterStateID::MOVE_BY_OTHER)->SetNextStateField(idle);
        AddTruckState<CharacterBoostState>(root, eCharacterStateID::BOOST, {"BOOST"});
        AddTruckState<CharacterNotMovableState>(root, eCharacterStateID::NOT_MOVABLE)->SetNextStateField(idle);
        AddTruckState<CharacterDeactivatedState>(root, eCharacterStateID::DEACTIVATED)->SetNextStateField(idle);
        m_Parts = AddDrivingParts(truck);
        // The list names the base type because the three parts have different pointer types, from
        // which a braced list could not deduce one element type.
        for (BaseCharacterController* controller :
             std::initializer_list<BaseCharacterController*>{m_Parts.Navigation, m_Parts.Speed, m_Parts.Body})
            truck->AddCharacterController(controller);
        // Initialize comes after the states and controllers are added, and the truck is made
        // current only once it is initialised. Behaviours that act on the current truck therefore
        // never meet a half-built one.
        truck->Initialize(true, false);
        m_Characters->SetAsCurrentCharacter(truck);
        return truck;
    }

    /// A target object at the point whose state holds a navigate-to behaviour with an arrival counter.
    NavigateToBehaviour* Target(Engine::Vector3 position, TestCountingBehaviour*& arrived) {
        WorldObject* worldObject = Object("Target");
        worldObject->transform()->setPosition(position);
        WorldObjectState* state = AddState(worldObject, "IDLE");
        auto* navigate = Add<NavigateToBehaviour>(state);
        // The call is qualified because this class's own Target hides the base class's template of
        // the same name. The counter comes back through the reference parameter, so the caller can
        // read how often an arrival was reported.
        arrived = BehaviourTest::Target<TestCountingBehaviour>(state);
        navigate->SetBehaviourToTriggerOnArrival(arrived);
        // The object starts last, when the state already holds both behaviours and the arrival
        // link.
        Start(worldObject);
        return navigate;
    }

    /// Drives until the truck idles again (at most ten seconds).
    static void DriveToRest(Character* truck) {
        // The loop steps once at a time and stops as soon as the truck is idle, so a truck already
        // idle is not driven at all. Reaching the limit of 600 steps raises no failure here; the
        // caller's next expectations have to show it.
        for (int i = 0; i < 600 && truck->CurrentStateID() != eCharacterStateID::IDLE; ++i) Drive(truck, 1);
    }

    // Plain pointer to a component that belongs to its game object; set anew in SetUp for each
    // test.
    KOVA::Services::TouchNavigationService* m_TouchNavigation = nullptr;
    // Filled by Driver() and empty until then. A second Driver() call in one test would overwrite
    // it with the parts of the newer truck.
    DrivingParts m_Parts;
};

TEST_F(CharacterBehaviourTest, ATappedTargetReportsTheArrivalUnlessTheTruckWasSentElsewhere) {
    Character* truck = Driver();
    TestCountingBehaviour* arrived = nullptr;
    // The target lies five units along x from the truck's start at (-8, 0, -8), far enough that
    // the truck is still under way when the test sends it elsewhere.
    NavigateToBehaviour* navigate = Target({-3, 0, -8}, arrived);
    navigate->OnTouchTapped();
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::MOVING);
    EXPECT_TRUE(navigate->IsHeadingToThis());
    // Ten steps put the truck in motion, so the next order interrupts a running move and does not
    // merely replace one that has not begun.
    Drive(truck, 10);
    // This must succeed for the test to mean anything: if the order were refused, the first move
    // would still lead and its arrival would rightly be counted.
    ASSERT_TRUE(truck->TryManualMoveTo({-8, 0, -3}, true, true)) << "a tap on the ground elsewhere";
    EXPECT_FALSE(navigate->IsHeadingToThis());
    DriveToRest(truck);
    EXPECT_EQ(arrived->Triggers, 0) << "no arrival for the move it no longer leads";

    // The same behaviour is used again after losing its move. A count of exactly one shows both
    // that it can still report and that the abandoned move left no second report waiting.
    navigate->OnTouchTapped();
    DriveToRest(truck);
    EXPECT_EQ(arrived->Triggers, 1);
    EXPECT_FALSE(navigate->IsNavigating());
}

TEST_F(CharacterBehaviourTest, AnArrivalWhileBusyIsIgnoredUnlessTheBehaviourMadeTheTruckBusy) {
    Character* truck = Driver();
    TestCountingBehaviour* arrived = nullptr;
    NavigateToBehaviour* navigate = Target({-3, 0, -8}, arrived);
    navigate->TriggerBehavior();
    // The busy flag is set from outside, after the move has begun. The truck still drives to its
    // rest, but the behaviour does not take the arrival and goes on navigating.
    truck->SetForceCharacterIsBusy(true);  // a jump, say
    DriveToRest(truck);
    EXPECT_EQ(arrived->Triggers, 0);
    EXPECT_TRUE(navigate->IsNavigating()) << "still waiting for an arrival it can take";
    // The flag is cleared so that the busy check below can only pass if the behaviour itself sets
    // it during its own movement.
    truck->SetForceCharacterIsBusy(false);

    navigate->SetForceCharacterIsBusyDuringMovement(true);
    // The truck starts from wherever the first drive left it, so this move may be very short; it
    // must still give one arrival. Here the truck is busy by the behaviour's own doing, which does
    // not block the report.
    navigate->TriggerBehavior();
    EXPECT_TRUE(truck->IsCharacterBusy());
    DriveToRest(truck);
    EXPECT_EQ(arrived->Triggers, 1);
    EXPECT_FALSE(truck->ForceCharacterIsBusy()) << "the arrival hands the truck back";
}

TEST_F(CharacterBehaviourTest, TouchActivatedReceiversAreChosenByATapAndEmptiedByACollision) {
    Character* truck = Driver();
    TestCountingBehaviour* arrived = nullptr;
    NavigateToBehaviour* navigate = Target({-3, 0, -8}, arrived);
    auto* ramp = Engine::GameObject::Create("Ramp")->AddComponent<WorldObjectCastReceiver>();
    navigate->AddTouchActivatedReceiver(ramp);
    // Touching for navigation already offers the behaviour's receiver to the service; the tap that
    // follows makes it the chosen one. The list must then hold the ramp alone, with no second
    // entry from the two calls.
    navigate->OnNavigationTouched();
    EXPECT_EQ(m_TouchNavigation->TouchActiveReceivers().size(), 1u);
    navigate->OnTouchTapped();
    EXPECT_EQ(m_TouchNavigation->TouchActiveReceivers(), KOVA::Services::TouchNavigationService::CastReceivers{ramp});
    EXPECT_TRUE(m_TouchNavigation->CheckActiveReceivers());
    // A collision batch that contains the truck ends the wait for the ramp, so the service's list
    // is emptied and no receiver stays active for a later touch.
    navigate->OnCollisionReceived(Batch(truck));
    EXPECT_TRUE(m_TouchNavigation->TouchActiveReceivers().empty());
}

TEST_F(CharacterBehaviourTest, NoMoveLeavesTheTargetIdleAndTheTruckFree) {
    Character* truck = Driver();
    TestCountingBehaviour* arrived = nullptr;
    NavigateToBehaviour* navigate = Target({-3, 0, -8}, arrived);
    navigate->SetForceCharacterIsBusyDuringMovement(true);
    // The state is set before the tap, so the move is refused at the outset. The behaviour must
    // then neither claim the truck's heading nor leave its busy flag set, although it was told to
    // force that flag during movement.
    truck->GetCharacterContext()->SetState(eCharacterStateID::NOT_MOVABLE.Value());
    navigate->OnTouchTapped();
    EXPECT_FALSE(navigate->IsHeadingToThis());
    EXPECT_FALSE(truck->ForceCharacterIsBusy()) << "no arrival would ever clear it";
}

TEST_F(CharacterBehaviourTest, ModifyCurrentCharacterSetsItsSpeedStateAndAgent) {
    Character* truck = Driver();
    WorldObject* lever = Object("Lever");
    WorldObjectState* state = AddState(lever, "IDLE");
    auto* modify = Add<ModifyCurrentCharacterBehaviour>(state);
    Start(lever);
    struct Case {
        bool useDefault;
        float speed;
        float percentage;
        float expected;
    };
    // The cases run in order on one truck whose default speed is 6. With speed 0 the percentage
    // counts, 0.5 of 6 giving 3; a speed of 4 wins over the same percentage; the default flag
    // brings the truck back from 4 to 6.
    for (const Case& c : {Case{false, 0.0f, 0.5f, 3.0f}, Case{false, 4.0f, 0.5f, 4.0f}, Case{true, 0.0f, 0.0f, 6.0f}}) {
        modify->SetChangeCharacterSpeed(true, c.useDefault, c.speed, c.percentage, false);
        modify->TriggerBehavior();
        EXPECT_FLOAT_EQ(m_Parts.Speed->CurrentSpeed(), c.expected) << c.speed << " " << c.percentage;
    }

    // The speed change is switched off so the next trigger touches only the state and the agent.
    // The first argument of each setter says whether that change applies at all.
    modify->SetChangeCharacterSpeed(false, false, 0, 0, false);
    modify->SetCharacterState(true, "NOT_MOVABLE");
    modify->SetAgentEnabled(true, false, false);
    modify->TriggerBehavior();
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::NOT_MOVABLE);
    EXPECT_FALSE(m_Parts.Agent->enabled());

    // The capture starts before the trigger because the unknown state name may be logged, and it
    // must not end up among the test run's own output.
    Engine::ScopedLogCapture log;
    modify->SetCharacterState(true, "FLYING");
    // The second argument still asks for the agent to be off; only the last one differs from the
    // call above. The agent, off since the previous trigger, must nevertheless end up on, which
    // shows the restart wins. It also shows that the skipped state does not stop the rest of the
    // trigger.
    modify->SetAgentEnabled(true, false, true);
    EXPECT_NO_THROW(modify->TriggerBehavior());
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::NOT_MOVABLE) << "an unknown state is skipped";
    EXPECT_TRUE(m_Parts.Agent->enabled()) << "a forced restart leaves the agent on";
    EXPECT_EQ(WorldObjectValidator::Problems(*lever).size(), 1u) << "and reported by the object's name at load";
}

TEST_F(BehaviourTest, ChangeParentResetsAndOffsetsTheAnchorAndKeepsItsWorldPositionOnRevert) {
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    holder->transform()->setPosition({10, 0, 0});
    Engine::GameObject* anchor = Engine::GameObject::Create("Anchor");
    // Without keeping the world position, the local (1, 2, 3) set next puts the anchor at (11, 2,
    // 3) in the world. Any of that left after the change of parent would show in the checks below.
    anchor->transform()->SetParent(holder->transform(), false);
    anchor->transform()->setLocalPosition({1, 2, 3});
    Engine::GameObject* crane = Engine::GameObject::Create("Crane");
    crane->transform()->setPosition({2, 5, -4});
    crane->transform()->setEulerAngles({0, 90, 0});

    WorldObject* lift = Object("Lift");
    WorldObjectState* state = AddState(lift, "LIFT");
    auto* change = Add<ChangeParentBehaviour>(state);
    change->SetAnchorChangingParent(anchor->transform(), crane->transform());
    // Only the first offset, the position, is non-zero. Under the crane at (2, 5, -4) the anchor
    // must lie at local (0, 1, 0), which is (2, 6, -4) in the world; the crane's quarter turn
    // about y leaves that upward offset unchanged.
    change->SetOffsets({0, 1, 0}, {}, {});
    Start(lift);  // its state's begin triggers it
    EXPECT_EQ(anchor->transform()->parent(), crane->transform());
    EXPECT_EQ(anchor->transform()->localPosition(), Engine::Vector3(0, 1, 0));
    EXPECT_EQ(change->InitialParent(), holder->transform());

    // The anchor goes back under the holder first, so the second trigger starts from the same
    // parent that it has to restore.
    anchor->transform()->SetParent(holder->transform(), false);
    change->SetRevertParentAfterPositionReset(true);
    change->TriggerBehavior();
    EXPECT_EQ(anchor->transform()->parent(), holder->transform());
    // The anchor was reset under the crane and then handed back with its world position kept, so
    // it stays at (2, 6, -4) although its parent is the holder at (10, 0, 0). Keeping the local
    // position instead would give x 10, not 2.
    const Engine::Vector3 world = anchor->transform()->position();
    EXPECT_NEAR(world.x, 2, 1e-4f);
    EXPECT_NEAR(world.y, 6, 1e-4f);
    EXPECT_NEAR(world.z, -4, 1e-4f);

    Engine::GameObject* trucks = Engine::GameObject::Create("Trucks");
    m_Characters->SetCharactersAnchor(trucks->transform());
    // The truck starts under the crane, so finding it under the trucks' anchor afterwards can only
    // come from the trigger. That anchor must be set on the service beforehand, since it is where
    // the truck is sent.
    m_Current->transform()->SetParent(crane->transform(), true);
    change->SetSetParentToCharacterService(true);
    change->TriggerBehavior();
    EXPECT_EQ(m_Current->transform()->parent(), trucks->transform());
}

TEST_F(BehaviourTest, AFollowerSmoothsWithTheSandboxsFrameTimeSoItStandsStillInThePause) {
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    target->transform()->setPosition({10, 0, 0});
    target->transform()->setEulerAngles({0, 90, 0});
    Engine::GameObject* follower = Engine::GameObject::Create("Follower");

    WorldObject* worldObject = Object("Follow");
    auto* controller = worldObject->gameObject()->AddComponent<FollowTransformController>();
    controller->SetFollowPosition(follower->transform(), target->transform(), 0.5f);
    controller->SetFollowRotation(follower->transform(), target->transform(), 0.5f);
    // The controller is added to the object before Start, because the behaviour is given no
    // controller and has to find this one itself, as the check after Start shows.
    worldObject->AddController(controller);
    WorldObjectState* on = AddState(worldObject, "ON");
    auto* behaviour = Add<FollowTransformBehaviour>(on);
    // Without a sync on activation the follower stays at the origin when the state begins, so the
    // movement measured below is smoothing alone.
    behaviour->SetSyncControllerOnActivate(false);
    // An OFF state follows so that the forced end has somewhere to go and the behaviour is really
    // left.
    on->SetNextStateField(AddState(worldObject, "OFF"));
    Start(worldObject);
    EXPECT_EQ(behaviour->Controller(), controller);

    Frame(kFrame);  // the engine's clock runs on
    // A step of zero must leave the follower still although an engine frame has just passed.
    // Smoothing by the engine's clock would have moved it already.
    worldObject->LateUpdateWorldObject(0.0f);
    EXPECT_EQ(follower->transform()->position(), Engine::Vector3::zero) << "the sandbox is paused";
    worldObject->LateUpdateWorldObject(0.1f);
    // Strictly between 0 and 10 means the follower has moved but has not snapped to its target.
    // The target's quarter turn faces +x while the follower began facing +z, so a forward.x above
    // zero shows the rotation follows too.
    const float x = follower->transform()->position().x;
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 10.0f);
    EXPECT_GT(follower->transform()->forward().x, 0.0f);

    worldObject->ForceEndCurrentState();  // syncs, then disables
    EXPECT_FALSE(controller->IsEnabled());
    EXPECT_EQ(follower->transform()->position(), Engine::Vector3(10, 0, 0));
    // The target moves away after the controller is disabled. The follower staying at (10, 0, 0)
    // proves that later updates no longer reach it.
    target->transform()->setPosition({0, 0, 0});
    worldObject->LateUpdateWorldObject(0.1f);
    EXPECT_EQ(follower->transform()->position(), Engine::Vector3(10, 0, 0));
}

TEST_F(CharacterBehaviourTest, AScriptedMoveDrivesTheTruckWithItsAgentOffAndBacksOutTheWayItCame) {
    Character* truck = Driver();
    WorldObject* gate = Object("Gate");
    WorldObjectState* state = AddState(gate, "OPEN");
    auto* move = Add<RXN::WorldObjects::CharacterMoveToBehaviour>(state);
    // Starting the gate must not start the move: its destination and the agent's state are checked
    // right after an explicit trigger.
    move->SetTriggerOnActivate(false);
    move->SetHasDynamicMovePosition(true);
    Engine::GameObject* spot = Engine::GameObject::Create("Spot");
    spot->transform()->setPosition({-8, 0, -4});
    move->SetMoveToTransform(spot->transform());
    Start(gate);

    move->TriggerBehavior();
    EXPECT_FALSE(m_Parts.Agent->enabled()) << "off for the whole move";
    EXPECT_EQ(gate->transform()->position(), Engine::Vector3::zero) << "the truck moves, not the object";
    // The gate's own update advances the truck here; Drive is not called. Seventy frames, about
    // 1.17 seconds, are enough for the four units from z -8 to z -4.
    for (int i = 0; i < 70; ++i) gate->UpdateWorldObject(kFrame);
    const Engine::Vector3 arrived = truck->transform()->position();
    EXPECT_NEAR(arrived.x, -8.0f, 0.05f);
    EXPECT_NEAR(arrived.z, -4.0f, 0.05f);
    EXPECT_TRUE(m_Parts.Agent->enabled()) << "restarted at the end";

    // Driving towards +x, then backing out three units the way it came.
    ASSERT_TRUE(truck->TryManualMoveTo({0, 0, -4}, true, true));
    Drive(truck, 30);
    const Engine::Vector3 velocity = m_Parts.Navigation->Velocity();
    // The expected point is built from the normalised velocity, which has no usable direction for
    // a truck standing still, so the test stops here if it is not moving.
    ASSERT_GT(velocity.magnitude(), 0.1f);
    const Engine::Vector3 from = truck->transform()->position();
    move->SetBackOut(true, 3.0f);
    move->TriggerBehavior();
    // The behaviour writes its goal into the spot's transform, so the goal is checked and not the
    // drive to it. A truck at x -6 heading along +x would get x -9, three units behind it.
    const Engine::Vector3 expected = from - velocity.normalized() * 3.0f;
    EXPECT_LT((spot->transform()->position() - expected).magnitude(), 1e-3f);
}

// Gives the current truck an animation controller with one real animator, so a behaviour's effect
// can be read as animator parameters or as events caught by a listener.
class CharacterAnimationBehaviourTest : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        Tamsel::Racing::RegisterGameFrameworkTypes();
        m_Animation = m_Current->gameObject()->AddComponent<CharacterAnimationController>();
        // The smallest controller that serves these tests: one looping state, and one parameter
        // for each of the types Trigger, Int and Float. The behaviours look the parameters up by
        // these names.
        const nlohmann::json doc = nlohmann::json::parse(R"({
          "name": "Truck",
          "parameters": [ { "name": "Stomp", "type": "Trigger" }, { "name": "Pick", "type": "Int" },
                          { "name": "RunSpeed", "type": "Float" } ],
          "clips": [ { "name": "Idle", "length": 1, "isLooping": true } ],
          "layers": [ { "name": "Base Layer", "stateMachine": { "states": [ { "name": "Idle", "motion": "Idle" } ] } } ]
        })");
        Engine::GameObject* body = Engine::GameObject::Create("Body");
        body->transform()->SetParent(m_Current->transform(), false);
        // The body is inactive while the animator is added and given its controller, so the
        // animator first becomes active with its states and parameters in place.
        body->SetActive(false);
        m_Animator = body->AddComponent<Engine::Animator>();
        m_Animator->setRuntimeAnimatorController(Engine::AnimatorController::FromJson(doc, "test"));
        body->SetActive(true);
        // The animator list is filled before Initialize, which therefore already finds the body's
        // animator.
        m_Animation->Animators() = {m_Animator};
        m_Current->AddCharacterController(m_Animation);
        m_Animation->Initialize(m_Current);
    }

    CharacterAnimationController* m_Animation = nullptr;
    Engine::Animator* m_Animator = nullptr;
};

TEST_F(CharacterAnimationBehaviourTest, EventNoneChangesOnlyTheRunnerFlagAndTheParameters) {
    int fired = 0;
    // The address of the counter serves as the listener's key, and the handler only counts. It
    // ignores the callbacks it is handed, as this test wants no event at all.
    const CharacterAnimationController::ListenerHandler listener{
        &fired, [&fired](const eAnimationEvent&, CharacterAnimationController::Callback,
                         const CharacterAnimationController::ProgressionCallbacks*) { ++fired; }};
    // NONE is registered as well, so raising it like an ordinary event would be counted too.
    // Registration has to come before Start, because the trigger happens there.
    for (const eAnimationEvent* event :
         {&eAnimationEvent::NONE, &eAnimationEvent::IDLE, &eAnimationEvent::MOVING, &eAnimationEvent::SNAP_TO_IDLE,
          &eAnimationEvent::DIZZY, &eAnimationEvent::STOMP})
        m_Animation->RegisterAnimationEventListener(*event, listener);
    WorldObject* stage = Object("Stage");
    WorldObjectState* state = AddState(stage, "SHOW");
    auto* animation = Add<CharacterAnimationBehaviour>(state);
    // In these setters the first argument switches the change on and the last is the value. The
    // flag therefore has to read false afterwards.
    animation->SetUpdateAnimationRunners(true, false);
    animation->SetIntParameter(true, "Pick", 3);
    animation->SetFloatParameter(true, "RunSpeed", 0.5f);
    Start(stage);  // its state's begin triggers it
    EXPECT_EQ(fired, 0) << "no event";
    EXPECT_FALSE(m_Animation->UpdateAnimationRunners());
    EXPECT_EQ(m_Animator->GetInteger("Pick"), 3);
    EXPECT_FLOAT_EQ(m_Animator->GetFloat("RunSpeed"), 0.5f);
}

TEST_F(CharacterAnimationBehaviourTest, AnEventsEndEndsTheStateUnlessTheStateEndedFirst) {
    CharacterAnimationController::Callback ended;
    // The listener plays nothing and keeps the end callback, so the test itself decides when the
    // animation ends. The capture by reference is why the variable must outlive the registration's
    // use.
    const CharacterAnimationController::ListenerHandler listener{
        &ended, [&ended](const eAnimationEvent&, CharacterAnimationController::Callback callback,
                         const CharacterAnimationController::ProgressionCallbacks*) { ended = std::move(callback); }};
    m_Animation->RegisterAnimationEventListener(eAnimationEvent::STOMP, listener);
    WorldObject* stage = Object("Stage");
    WorldObjectState* show = AddState(stage, "SHOW");
    show->SetNextStateField(AddState(stage, "DONE"));
    auto* animation = Add<CharacterAnimationBehaviour>(show);
    auto* after = Target<TestCountingBehaviour>(show);
    animation->SetAnimationEvent("STOMP");
    animation->SetEndStateOnAnimationEnded(true);
    animation->SetBehaviourToTriggerOnAnimationEnded(after);
    Start(stage);
    // Start must have raised the event and delivered a callback; calling an empty one on the next
    // line would throw.
    ASSERT_TRUE(ended);
    // Ending the animation does two things in one call: the state passes to its next state, DONE,
    // and the follow-up behaviour triggers exactly once.
    ended();
    EXPECT_EQ(StateOf(stage), "DONE");
    EXPECT_EQ(after->Triggers, 1);

    // A named truck that is not loaded is logged, and nothing more happens.
    Engine::ScopedLogCapture log;
    animation->SetUseDeactivatedCharacter(true, eCharacterName::Embercall);
    // Cleared so that a callback found after the trigger could only be a new one. It stays empty
    // because the named truck is not there to receive the event.
    ended = nullptr;
    animation->TriggerBehavior();
    EXPECT_FALSE(ended);
    bool logged = false;
    // The text is searched for inside each message, so a prefix or suffix added by the logger does
    // not matter, and one matching entry is enough.
    for (const auto& entry : log->Entries())
        logged |= entry.message.find("Character not loaded Embercall") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace CharacterBehaviourTests
