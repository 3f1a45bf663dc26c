// The seven states of a truck on the arena's baked navigation mesh: idling
// and driving where it is sent, driving to a world object until it sees it,
// boosting from pads, being carried, spun out and parked.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/FixedUpdate.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/stadium/sandbox/behaviours/BoostPadBehaviour.h"
#include "game/stadium/sandbox/characters/CarStatusController.h"
#include "game/stadium/sandbox/characters/CharacterBehaviourHandler.h"
#include "game/stadium/sandbox/characters/CharacterLineOfSightController.h"
#include "game/stadium/sandbox/characters/CharacterSpeedController.h"
#include "game/stadium/sandbox/characters/FacingTargetController.h"
#include "game/stadium/sandbox/characters/ITouchNavigation.h"
#include "game/stadium/sandbox/characters/LocalTransformController.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/StatsModifiers.h"
#include "game/stadium/sandbox/characters/VehicleSFXController.h"
#include "game/stadium/sandbox/characters/states/CharacterBoostState.h"
#include "game/stadium/sandbox/characters/states/CharacterDeactivatedState.h"
#include "game/stadium/sandbox/characters/states/CharacterIdleState.h"
#include "game/stadium/sandbox/characters/states/CharacterMoveByOtherState.h"
#include "game/stadium/sandbox/characters/states/CharacterMoveToTargetState.h"
#include "game/stadium/sandbox/characters/states/CharacterMovingState.h"
#include "game/stadium/sandbox/characters/states/CharacterNotMovableState.h"
#include "game/stadium/sandbox/collisions/CollisionController.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "tests/game/stadium/sandbox/SandboxCharacterTestSupport.h"

namespace {

using namespace CharacterTesting;
using namespace KOVA::Characters;
using KOVA::WorldObjects::BoostPadBehaviour;
using KOVA::WorldObjects::eItemBehaviourType;
using KOVA::WorldObjects::WorldObject;

// One sixtieth of a second, handed straight to UpdateContext in the parking test, which runs a
// single context update there without going through Drive.
constexpr float kFrame = 1.0f / 60.0f;

/// Touch navigation's marker as the states drive it.
class TestMarker : public ITouchNavigation {
public:
    // One entry per UpdateDestinationVisual call, in order, keeping only whether the truck was
    // reported as moving. Tests read back(), which is undefined on an empty vector, so some state
    // must have driven the marker before that.
    std::vector<std::string> calls;
    // Both queries answer false, so a truck's order is never treated as landing on an active
    // receiver.
    bool IsCheckingActiveReceivers() const override { return false; }
    bool IsTouchActiveReceiver(const KOVA::WorldObjects::WorldObjectCastReceiver*) const override { return false; }
    void UpdateDestinationVisual(bool isMoving, bool, Engine::Vector3, bool) override {
        calls.push_back(isMoving ? "show" : "hide");
    }
};

/// An always-armed behaviour of one item type.
class TestArmedBehaviour : public KOVA::WorldObjects::WorldObjectBehavior {
public:
    // The override only raises the active flag, so activation arms the behaviour without any other
    // effect.
    void ActivateBehavior() override { m_IsBehaviourActive = true; }
};

// Shared fixture for all the state tests. Truck() stores the controllers of the truck it has just
// built in the members, so they describe only the latest truck: they are overwritten by the next
// call and dangle once that truck is destroyed. Looping tests therefore build, check and destroy
// one truck per pass.
class CharacterStatesTest : public CharacterTest {
protected:
    // The base set-up runs first, then the navigation mesh is loaded and the marker registered, so
    // both exist before a test builds its first truck. The fixture keeps its own reference to the
    // marker to read the calls back.
    void SetUp() override {
        CharacterTest::SetUp();
        LoadArenaNavigation();
        m_Marker = std::make_shared<TestMarker>();
        KOVA::Services::Locator::Set<ITouchNavigation>(m_Marker);
    }

    /// A truck on the arena floor with the seven states and the controllers they use, initialised active.
    Character* Truck(Engine::Vector3 position = {-8, 0, -8}) {
        Engine::GameObject* root = Engine::GameObject::Create("Truck");
        root->transform()->setPosition(position);
        auto* truck = root->AddComponent<Character>();
        auto definition = std::make_shared<CharacterDefinition>();
        definition->m_CharacterName = eCharacterName::Trundax;
        truck->SetCharacterDefinition(definition);
        // Truck and context point at each other, and both directions are set by hand here.
        auto* context = root->AddComponent<CharacterContext>();
        context->SetCharacter(truck);
        truck->SetCharacterContext(context);
        m_Behaviours = root->AddComponent<CharacterBehaviourHandler>();
        // Links an INTERACT behaviour on a world object to the MOVE_TO_TARGET state.
        // ProcessBehaviours relies on this entry to turn the behaviours found on a target into an
        // order for the truck.
        m_Behaviours->BehaviourTransitionMapping().push_back({eItemBehaviourType::INTERACT, "MOVE_TO_TARGET", {}});
        truck->SetCharacterBehaviourHandler(m_Behaviours);
        // The list names the states a behaviour or pad may lead to from this one. IDLE and MOVING
        // accept MOVE_TO_TARGET and BOOST; a state added without a list accepts neither, which the
        // transition test checks with NOT_MOVABLE.
        auto* idle = AddTruckState<CharacterIdleState>(root, eCharacterStateID::IDLE, {"MOVE_TO_TARGET", "BOOST"});
        context->SetInitialState(idle);
        AddTruckState<CharacterMovingState>(root, eCharacterStateID::MOVING, {"MOVE_TO_TARGET", "BOOST"});
        // Idle is the state to fall back on when this one ends with an empty action queue; a
        // queued state takes precedence over it.
        AddTruckState<CharacterMoveToTargetState>(root, eCharacterStateID::MOVE_TO_TARGET)->SetNextStateField(idle);
        AddTruckState<CharacterMoveByOtherState>(root, eCharacterStateID::MOVE_BY_OTHER)->SetNextStateField(idle);
        // BOOST lists itself so that a second pad can restart a boost that is already running.
        AddTruckState<CharacterBoostState>(root, eCharacterStateID::BOOST, {"BOOST"});
        AddTruckState<CharacterNotMovableState>(root, eCharacterStateID::NOT_MOVABLE)->SetNextStateField(idle);
        // Kept in a member because the parking test switches on its position reset.
        m_Deactivated = AddTruckState<CharacterDeactivatedState>(root, eCharacterStateID::DEACTIVATED);
        m_Deactivated->SetNextStateField(idle);

        const DrivingParts parts = AddDrivingParts(truck);
        m_Agent = parts.Agent;
        m_Navigation = parts.Navigation;
        m_Speed = parts.Speed;
        m_Body = parts.Body;
        auto* capsule = root->AddComponent<Engine::CapsuleCollider>();
        capsule->setCenter({0, 0.9f, 0});
        capsule->setRadius(0.5f);
        auto* collisions = root->AddComponent<CollisionController>();
        collisions->SetCapsuleCollider(capsule);
        m_Sight = root->AddComponent<CharacterLineOfSightController>();
        // The sight anchor is a child one unit above the truck's origin, so a truck at (-8, 0, -8)
        // looks out from (-8, 1, -8). The heights of the walls and target boxes in the tests are
        // chosen to meet that line.
        Engine::GameObject* anchor = Engine::GameObject::Create("Sight");
        anchor->transform()->SetParent(root->transform(), false);
        anchor->transform()->setLocalPosition({0, 1, 0});
        m_Sight->SetLineOfSightAnchor(anchor->transform());
        m_Status = root->AddComponent<CarStatusController>();
        m_Exhaust = Engine::GameObject::Create("Exhaust")->AddComponent<Engine::ParticleSystem>();
        m_Status->AddDefaultParticleSystem(m_Exhaust);
        m_Sounds = root->AddComponent<VehicleSFXController>();
        // The facing controller gets no member because no test reads it; it is still registered
        // with the rest.
        for (BaseCharacterController* controller : std::initializer_list<BaseCharacterController*>{
                 m_Navigation, m_Speed, m_Body, collisions, root->AddComponent<FacingTargetController>(), m_Sight,
                 m_Status, m_Sounds})
            truck->AddCharacterController(controller);
        // Comes last, once the states, the context and every controller are in place, since
        // initialising starts the truck in its initial state.
        truck->Initialize(true, false);
        return truck;
    }

    /// Drives until the truck is in the state (at most `frames`); true when it got there.
    bool DriveUntil(Character* truck, const eCharacterStateID& id, int frames = 600) {
        // The state is tested before each step, so a truck already there is not driven at all, and
        // driving stops on the first frame that reaches the state. Tests use this to check values
        // that hold only at the moment of entry.
        for (int i = 0; i < frames && truck->CurrentStateID() != id; ++i) Drive(truck, 1);
        return truck->CurrentStateID() == id;
    }

    /// A pad at the point facing +z, its collider switched on.
    BoostPadBehaviour* Pad(Engine::Vector3 position) {
        // The rotation is left untouched, which is what makes the pad face +z. Direction flags and
        // destinations are left for the test to set.
        Engine::GameObject* node = Engine::GameObject::Create("Pad");
        node->transform()->setPosition(position);
        auto* pad = node->AddComponent<BoostPadBehaviour>();
        pad->SetPadCollider(node->AddComponent<Engine::BoxCollider>());
        return pad;
    }
    Engine::Transform* Point(Engine::Vector3 position) {
        Engine::GameObject* node = Engine::GameObject::Create("Point");
        node->transform()->setPosition(position);
        return node->transform();
    }
    // Looks the state up in the context by its ID. The cast gives null if BOOST is absent or of
    // another type; callers dereference the result directly because Truck() always adds it.
    CharacterBoostState* Boost(Character* truck) {
        return dynamic_cast<CharacterBoostState*>(
            truck->GetCharacterContext()->GetState(eCharacterStateID::BOOST.Value()));
    }

    std::shared_ptr<TestMarker> m_Marker;
    // Plain pointers into the current truck's components, null until Truck() is first called. The
    // game objects own the components, not the fixture.
    CharacterBehaviourHandler* m_Behaviours = nullptr;
    CharacterDeactivatedState* m_Deactivated = nullptr;
    Engine::NavMeshAgent* m_Agent = nullptr;
    NavigationController* m_Navigation = nullptr;
    CharacterSpeedController* m_Speed = nullptr;
    LocalTransformController* m_Body = nullptr;
    CharacterLineOfSightController* m_Sight = nullptr;
    CarStatusController* m_Status = nullptr;
    Engine::ParticleSystem* m_Exhaust = nullptr;
    VehicleSFXController* m_Sounds = nullptr;
};

// Runs the same drive twice: with an empty queue it must end in IDLE, and with MOVE_BY_OTHER
// queued it must end there instead.
TEST_F(CharacterStatesTest, ATapDrivesTheTruckAndItParksOrTakesTheQueuedStateWhenItStops) {
    for (bool queued : {false, true}) {
        Character* truck = Truck();
        Drive(truck, 2);
        EXPECT_TRUE(truck->TryManualMoveTo({-8, 0, -2}, true, true));
        EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::MOVING);
        // Either answer is accepted because the agent may still be working out its path right
        // after the order.
        EXPECT_TRUE(m_Agent->hasPath() || m_Agent->pathPending());
        // The second point lies two units beyond the first. The later distance check allows only
        // 0.5, so a truck that had kept its first destination at z = -2 would be 2 units off and
        // fail.
        EXPECT_TRUE(truck->TryManualMoveTo({-8, 0, 0}, true, true)) << "a new tap while moving re-aims";
        EXPECT_EQ(m_Marker->calls.back(), "show");
        // Queued while the truck is already moving, so it has to wait until the drive ends.
        if (queued) truck->GetCharacterContext()->AddStateToActionQueue(eCharacterStateID::MOVE_BY_OTHER);
        const eCharacterStateID& after = queued ? eCharacterStateID::MOVE_BY_OTHER : eCharacterStateID::IDLE;
        EXPECT_TRUE(DriveUntil(truck, after)) << "queued " << queued;
        EXPECT_LT(Engine::Vector3::Distance(truck->transform()->position(), {-8, 0, 0}), 0.5f);
        EXPECT_EQ(m_Marker->calls.back(), "hide");
        EXPECT_EQ(m_Body->IsEnabled(), !queued) << "carried by another, the body is held";
        // Removes the truck at once so the next pass starts at the same spot without it, and the
        // record is emptied so that its last entry belongs to the new truck.
        Engine::Object::DestroyImmediate(truck->gameObject());
        m_Marker->calls.clear();
    }
}

TEST_F(CharacterStatesTest, ADragOnlyTruckRefusesTapsWhileMovingAndKeepsItsQueueEmpty) {
    Character* truck = Truck();
    Drive(truck, 2);
    // The last argument tells a tap (true) from a drag (false). The truck is set moving before
    // drag-only is switched on, so the refusal below is tested in MOVING rather than IDLE.
    ASSERT_TRUE(truck->TryManualMoveTo({-8, 0, 0}, true, false));
    m_Navigation->SetDragOnly(true);
    // A queued state is put in place first, so the check after the refused tap has something to
    // find: the queue must be empty again while the truck keeps moving.
    truck->GetCharacterContext()->AddStateToActionQueue(eCharacterStateID::BOOST);
    EXPECT_FALSE(truck->TryManualMoveTo({0, 0, -8}, true, true));
    EXPECT_FALSE(truck->GetCharacterContext()->HasActionsInQueue());
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::MOVING);
    EXPECT_TRUE(truck->TryManualMoveTo({0, 0, -8}, true, false)) << "a drag still moves it";
}

TEST_F(CharacterStatesTest, APadSetsTheBoostDirectionByItsRules) {
    // One row per rule. The two flags and the presence of a destination pick the rule, the truck's
    // yaw decides whether it meets the pad forwards or backwards, and the name identifies the row
    // in failure messages.
    struct Case {
        const char* name;
        bool bidirectional;
        bool allDirections;
        bool withDestination;
        float truckYaw;     // the truck's heading when it meets the pad (the pad faces +z)
        float expectedYaw;  // its heading once the boost starts
    };
    // Destinations lie to the +x side (yaw 90); the bidirectional pad's opposite destination to -x (yaw 270).
    for (const Case& c : {Case{"bidirectional backwards to its opposite destination", true, false, true, 180, 270},
                          Case{"bidirectional backwards turned round", true, false, false, 180, 180},
                          Case{"all directions backwards to its destination", false, true, true, 180, 90},
                          Case{"all directions backwards along the pad", false, true, false, 180, 0},
                          Case{"forwards to its destination", false, false, true, 0, 90}}) {
        // Truck and pad share the same point, so the heading to a destination is easy to read:
        // (10, 0, -8) is straight along +x, yaw 90, and (-10, 0, -8) along -x, yaw 270.
        Character* truck = Truck({0, 0, -8});
        // Yaw 180 drives against the pad's +z direction, yaw 0 along it.
        truck->transform()->setEulerAngles({0, c.truckYaw, 0});
        BoostPadBehaviour* pad = Pad({0, 0, -8});
        pad->SetIsBidirectional(c.bidirectional);
        pad->SetTriggerFromAllDirections(c.allDirections);
        if (c.withDestination) {
            pad->SetDestination(Point({10, 0, -8}));
            // In the bidirectional row both destinations are set, so ending at yaw 270 rather than
            // 90 shows that a truck coming backwards was given the opposite one.
            if (c.bidirectional) pad->SetOppositionDestination(Point({-10, 0, -8}));
        }
        // No frames are driven afterwards, so the state, the heading and the pad's collider must
        // all have changed within this call.
        pad->TriggerBoost(truck);
        EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::BOOST) << c.name;
        EXPECT_NEAR(truck->transform()->eulerAngles().y, c.expectedYaw, 0.5f) << c.name;
        EXPECT_EQ(m_Speed->IsBoostActive(), !c.withDestination) << c.name << ": a boost with a target is not counted";
        EXPECT_FALSE(pad->PadCollider()->enabled()) << c.name;
        // The next row puts its own pad and truck at the same point, so both are removed first.
        Engine::Object::DestroyImmediate(truck->gameObject());
        Engine::Object::DestroyImmediate(pad->gameObject());
    }
}

TEST_F(CharacterStatesTest, ASecondPadReboostsAndTheBoostEndsMovingThenIdle) {
    Character* truck = Truck();
    Drive(truck, 2);
    BoostPadBehaviour* first = Pad({-8, 0, -8});
    BoostPadBehaviour* second = Pad({-8, 0, -6});
    first->TriggerBoost(truck);
    CharacterBoostState* boost = Boost(truck);
    // Lets part of the boost run out, so that a restarted timer can be told from one that merely
    // carried on. The boost must still be running after these 30 frames.
    Drive(truck, 30);
    EXPECT_FALSE(first->PadCollider()->enabled());
    // Read before the second pad fires; a restart must leave more time than this.
    const float left = boost->BoostTimer().TimeLeft();
    second->TriggerBoost(truck);
    EXPECT_TRUE(first->PadCollider()->enabled()) << "the second pad re-enables the first";
    EXPECT_FALSE(second->PadCollider()->enabled());
    EXPECT_EQ(boost->CurrentBoostPad(), second);
    EXPECT_GT(boost->BoostTimer().TimeLeft(), left) << "the boost restarts";

    // The boost does not end in IDLE directly: it hands over to MOVING, which carries the truck on
    // to a point ahead.
    ASSERT_TRUE(DriveUntil(truck, eCharacterStateID::MOVING, 120));
    EXPECT_TRUE(second->PadCollider()->enabled());
    EXPECT_EQ(boost->CurrentBoostPad(), nullptr);
    // Copied on the first frame in MOVING, when the truck should still be the full 3 units from
    // its destination. Driving even a little further first would shorten the distance beyond the
    // 0.01 tolerance.
    const Engine::Vector3 ahead = truck->ManualMoveDestination();
    EXPECT_NEAR(Engine::Vector3::Distance(ahead, truck->transform()->position()), 3.0f, 0.01f);
    ASSERT_TRUE(DriveUntil(truck, eCharacterStateID::IDLE));
    EXPECT_LT(Engine::Vector3::Distance(truck->transform()->position(), ahead), 0.5f);
}

// Adds world objects to drive to and walls that block the view, on top of the same truck.
class MoveToTargetTest : public CharacterStatesTest {
protected:
    /// A world object with a line-of-sight box and an armed INTERACT behaviour, at the point.
    WorldObject* Target(Engine::Vector3 position) {
        Engine::GameObject* node = Engine::GameObject::Create("Target");
        node->transform()->setPosition(position);
        auto* target = node->AddComponent<WorldObject>();
        auto* context = node->AddComponent<KOVA::WorldObjects::WorldObjectContext>();
        auto* state = node->AddComponent<KOVA::WorldObjects::WorldObjectState>();
        state->SetMachineStateID("A");
        auto* behaviour = node->AddComponent<TestArmedBehaviour>();
        // Matches the INTERACT entry that Truck() puts in the behaviour mapping; with another type
        // the truck would have no mapped state to enter.
        behaviour->SetItemBehaviourType(eItemBehaviourType::INTERACT);
        state->AddBehaviour(behaviour);
        context->AddState(state);
        context->SetInitialState(state);
        target->SetContext(context);
        // The box sits on its own child node because a layer belongs to a whole game object, and
        // only the box should be on the detection layer.
        Engine::GameObject* boxNode = Engine::GameObject::Create("Box");
        boxNode->transform()->SetParent(node->transform(), false);
        boxNode->setLayer(KOVA::LayerConstants::Layers().COLLISION_DETECTION);
        auto* box = boxNode->AddComponent<Engine::BoxCollider>();
        // Two units in each direction and raised by one, so it spans heights 0 to 2 with the
        // truck's sight anchor level with its middle. For a target at z = 2 it covers z = 1 to 3.
        box->setSize({2, 2, 2});
        box->setCenter({0, 1, 0});
        target->SetLineOfSightBoxCollider(box);
        // Called after the context, its initial state and the sight box are set.
        target->Initialize();
        return target;
    }
    Engine::BoxCollider* Wall(Engine::Vector3 position) {
        Engine::GameObject* node = Engine::GameObject::Create("Wall");
        node->setLayer(KOVA::LayerConstants::Layers().OBSTACLES);
        node->transform()->setPosition(position);
        auto* wall = node->AddComponent<Engine::BoxCollider>();
        // Wide and tall enough to cover the view at anchor height. At (-8, 1, -5) it reaches from
        // x = -11 to -5 and from y = -0.5 to 2.5, and is half a unit thick along z.
        wall->setSize({6, 3, 0.5f});
        return wall;
    }
};

TEST_F(MoveToTargetTest, TheTruckStopsOnceItSeesItsTargetAndTakesTheQueuedState) {
    Character* truck = Truck();
    // Stands between the truck at z = -8 and the near face of the target's box at z = 1.
    Engine::BoxCollider* wall = Wall({-8, 1, -5});
    WorldObject* target = Target({-8, 0, 2});
    Drive(truck, 2);
    ASSERT_TRUE(m_Behaviours->ProcessBehaviours(target));
    ASSERT_EQ(truck->CurrentStateID(), eCharacterStateID::MOVE_TO_TARGET);
    EXPECT_TRUE(truck->IsCharacterBusy());
    // The whole record is compared, so entering the state must hide the destination marker exactly
    // once and never show it.
    EXPECT_EQ(m_Marker->calls, (std::vector<std::string>{"hide"}));
    // Seeing the target will end the state; the queued NOT_MOVABLE must then be taken instead of
    // the idle fallback.
    truck->GetCharacterContext()->AddStateToActionQueue(eCharacterStateID::NOT_MOVABLE);
    Drive(truck, 10);
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::MOVE_TO_TARGET) << "the wall hides the target";
    // Deactivating the wall's object takes its collider out of the way without moving the truck or
    // the target, so only the view changes.
    wall->gameObject()->SetActive(false);
    Drive(truck, 2);  // the next physics step sees it
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::NOT_MOVABLE);
    EXPECT_TRUE(m_Agent->isStopped());
    EXPECT_FALSE(m_Body->IsEnabled()) << "spun out, the body is held";
}

TEST_F(MoveToTargetTest, ArrivingWithoutSightEndsTheStateInsteadOfLeavingTheTruckBusy) {
    Character* truck = Truck();
    Wall({-8, 1, -3});  // stays between the sight anchor and the box's far side
    WorldObject* target = Target({-8, 0, -4});
    Drive(truck, 2);
    // The centre is relative to the target, so the box moves to z = -4 + 6 = 2 while the target
    // itself stays at z = -4. The wall at z = -3 lies between them, so the truck arrives without a
    // view of the box. It is moved before the order is given, so the drive never begins with the
    // box in view.
    target->LineOfSightBoxCollider()->setCenter({0, 1, 6});  // the box lies beyond the wall
    ASSERT_TRUE(m_Behaviours->ProcessBehaviours(target));
    ASSERT_EQ(truck->CurrentStateID(), eCharacterStateID::MOVE_TO_TARGET);
    // Nothing is queued, so arrival must lead to the idle fallback.
    EXPECT_TRUE(DriveUntil(truck, eCharacterStateID::IDLE));
    EXPECT_FALSE(truck->IsCharacterBusy());
}

TEST_F(MoveToTargetTest, BegunWithoutATargetTheTruckTakesItsNextStateInsteadOfStayingBusy) {
    for (bool queued : {false, true}) {
        Character* truck = Truck();
        Drive(truck, 2);
        CharacterContext* context = truck->GetCharacterContext();
        if (queued) context->AddStateToActionQueue(eCharacterStateID::NOT_MOVABLE);
        // Opened before the state is set because the warning is logged while the state begins; it
        // captures until the end of this pass.
        Engine::ScopedLogCapture log;
        // The state begins and ends inside this one call: the check that follows already expects
        // the next state, without a frame having been driven.
        context->SetState(eCharacterStateID::MOVE_TO_TARGET.Value());  // set straight: no behaviour chose a target
        EXPECT_EQ(truck->CurrentStateID(), queued ? eCharacterStateID::NOT_MOVABLE : eCharacterStateID::IDLE);
        EXPECT_FALSE(context->HasActionsInQueue());
        EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "began without a target"));
        Drive(truck, 5);
        EXPECT_EQ(truck->CurrentStateID(), queued ? eCharacterStateID::NOT_MOVABLE : eCharacterStateID::IDLE)
            << "nothing drives it back";
        Engine::Object::DestroyImmediate(truck->gameObject());
    }
}

TEST_F(MoveToTargetTest, ABehaviourSendsTheTruckOnlyAlongItsStateTransitions) {
    Character* truck = Truck();
    WorldObject* target = Target({-8, 0, 2});
    Drive(truck, 2);
    // SetState does not consult the transition lists: IDLE names only MOVE_TO_TARGET and BOOST,
    // yet the truck goes to NOT_MOVABLE.
    truck->GetCharacterContext()->SetState(eCharacterStateID::NOT_MOVABLE.Value());
    // The result says that a mapped behaviour exists, not that the truck changed state, so a
    // caller who needs to know must look at the state as well.
    EXPECT_TRUE(m_Behaviours->ProcessBehaviours(target)) << "the mapped behaviour was found";
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::NOT_MOVABLE) << "NOT_MOVABLE lists no transition";
    // A refused order must not leave the target recorded as the current one.
    EXPECT_EQ(m_Behaviours->CurrentWorldObject(), nullptr);
    // The same target is offered again from IDLE, so the only difference between refusal and
    // success is the state the truck is in.
    truck->GetCharacterContext()->SetState(eCharacterStateID::IDLE.Value());
    EXPECT_TRUE(m_Behaviours->ProcessBehaviours(target));
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::MOVE_TO_TARGET);
    EXPECT_EQ(m_Behaviours->CurrentWorldObject(), target);
}

TEST_F(CharacterStatesTest, ParkedTrucksAreHeldSilencedAndComeBackWithTheirParticles) {
    Character* truck = Truck();
    // The exhaust has to be playing before the truck is parked, since the second half expects
    // parking to stop it and the return to start it again.
    m_Exhaust->Play();
    // Makes the parked state put the truck back at its parent's origin on every context update.
    m_Deactivated->SetResetLocalOnUpdate(true);
    truck->SetActiveStatus(false, false);
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::DEACTIVATED);
    EXPECT_FALSE(m_Body->IsEnabled());
    EXPECT_FALSE(m_Exhaust->isPlaying());
    EXPECT_FALSE(m_Sounds->IsActive());
    // Moves the truck away first so that the reset has something to undo. The truck has no parent,
    // so its local origin is the world's.
    truck->transform()->setLocalPosition({3, 0, 3});
    truck->GetCharacterContext()->UpdateContext(kFrame);
    EXPECT_EQ(truck->transform()->localPosition(), Engine::Vector3::zero) << "held at its parent's origin";

    // Undoes the parking in one call: IDLE again, body released, exhaust and engine sound back on.
    truck->SetActiveStatus(true, false);
    EXPECT_EQ(truck->CurrentStateID(), eCharacterStateID::IDLE);
    EXPECT_TRUE(m_Body->IsEnabled());
    EXPECT_TRUE(m_Exhaust->isPlaying());
    EXPECT_TRUE(m_Sounds->IsActive()) << "idling makes the engine sound active again";

    // Spinning out also holds the body and silences the engine, but the sound must fade out this
    // time.
    truck->GetCharacterContext()->SetState(eCharacterStateID::NOT_MOVABLE.Value());
    EXPECT_FALSE(m_Body->IsEnabled());
    EXPECT_FALSE(m_Sounds->IsActive());
    EXPECT_TRUE(m_Sounds->LastStopFaded());
    EXPECT_FALSE(truck->TryManualMoveTo({-8, 0, 0}, true, true)) << "a spun-out truck takes no orders";
    // Leaving the spun-out state must release the body again, even when the change is made
    // directly rather than by the state ending on its own.
    truck->GetCharacterContext()->SetState(eCharacterStateID::IDLE.Value());
    EXPECT_TRUE(m_Body->IsEnabled());
}

}  // namespace
