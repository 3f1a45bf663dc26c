// How a truck drives on the arena's baked navigation mesh: move requests and
// their clamp and refusals, the flips of driving direction, stopping, the
// speed and its boosts, the body and wheels, and facing a point.
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/stadium/sandbox/characters/CharacterLineOfSightController.h"
#include "game/stadium/sandbox/characters/CharacterSpeedController.h"
#include "game/stadium/sandbox/characters/FacingTargetController.h"
#include "game/stadium/sandbox/characters/LocalTransformController.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/StatsModifiers.h"
#include "game/stadium/sandbox/characters/WheelsController.h"
#include "game/stadium/sandbox/utilities/LayerConstants.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "tests/game/stadium/sandbox/SandboxCharacterTestSupport.h"

namespace {

using namespace CharacterTesting;
using KOVA::Characters::CharacterSpeedController;
using KOVA::Characters::FacingTargetController;
using KOVA::Characters::LocalTransformController;
using KOVA::Characters::NavigationController;
using KOVA::Characters::StatsModifiers;
using KOVA::Characters::WheelsController;
using Direction = NavigationController::eMovingDirection;

// The time step for the tests that advance frames by hand; half a second is 30 of these steps.
constexpr float kFrame = 1.0f / 60.0f;

/// An agent that counts its starts (each restart of the navigation starts it again).
class TruckTestCountingAgent final : public Engine::NavMeshAgent {
public:
    // Counts first, then hands over to the base class. Without the base call the agent would never
    // really start, and the tests would drive a dead agent.
    void OnEnable() override {
        ++starts;
        NavMeshAgent::OnEnable();
    }
    int starts = 0;
};

// The mesh is loaded in SetUp, while a truck exists only once a test calls Truck(). That call
// fills the member pointers, and calling it again points them at the newer truck, so they describe
// the last truck built.
class TruckDrivingTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        LoadArenaNavigation();
    }

    /// A truck on the arena floor with the driving controllers, initialised active.
    Character* Truck(Engine::Vector3 position = {-8, 0, -8}) {
        Character* truck = HandBuiltTruck(eCharacterName::Trundax, position);
        Engine::GameObject* root = truck->gameObject();
        const DrivingParts parts = AddDrivingParts(truck);
        m_Agent = parts.Agent;
        m_Navigation = parts.Navigation;
        m_Speed = parts.Speed;
        m_Stats = parts.Stats;
        m_Body = parts.Body;
        // The front wheel hangs under the body's transform and not under the root, so it follows
        // the body when a reverse shifts the body against the root.
        Engine::Transform* body = m_Body->LocalTransform();
        m_Wheels = root->AddComponent<WheelsController>();
        Engine::GameObject* front = Engine::GameObject::Create("Front");
        front->transform()->SetParent(body, false);
        m_FrontWheel = front->transform();
        m_Wheels->SetWheels({front->transform()}, {front->transform()});
        m_Facing = root->AddComponent<FacingTargetController>();
        // The list type is spelled out because the controllers have different pointer types, from
        // which a bare braced list could not deduce a common one. The controllers are registered
        // before Initialize runs.
        for (KOVA::Characters::BaseCharacterController* controller :
             std::initializer_list<KOVA::Characters::BaseCharacterController*>{m_Navigation, m_Speed, m_Body, m_Wheels,
                                                                               m_Facing})
            truck->AddCharacterController(controller);
        truck->Initialize(true, false);
        return truck;
    }

    // Null until Truck() runs. These raw pointers own nothing, so they are of no use once the
    // truck's object is destroyed.
    Engine::NavMeshAgent* m_Agent = nullptr;
    NavigationController* m_Navigation = nullptr;
    CharacterSpeedController* m_Speed = nullptr;
    std::shared_ptr<StatsModifiers> m_Stats;
    LocalTransformController* m_Body = nullptr;
    WheelsController* m_Wheels = nullptr;
    Engine::Transform* m_FrontWheel = nullptr;
    FacingTargetController* m_Facing = nullptr;
};

// The clamp is a static function, so a plain TEST without mesh or truck is enough. A drag to 35
// units is cut to 20 along the same line, a tap keeps all 35, and (3, 0, 4) is only 5 units away
// and comes back unchanged.
TEST(TruckDestinations, DragsReachAtMostTwentyUnitsAndTapsKeepTheirPoint) {
    const Engine::Vector3 source{0, 0, 0};
    const Engine::Vector3 far{0, 0, 35};
    EXPECT_EQ(NavigationController::ClampDestination(source, far, false), Engine::Vector3(0, 0, 20));
    EXPECT_EQ(NavigationController::ClampDestination(source, far, true), far);
    EXPECT_EQ(NavigationController::ClampDestination(source, {3, 0, 4}, false), Engine::Vector3(3, 0, 4));
}

TEST_F(TruckDrivingTest, ATapDrivesTheTruckThereAndTheMovementEndsOnce) {
    Character* truck = Truck();
    Drive(truck, 2);
    int started = 0;
    int done = 0;
    // Each listener is registered together with the address of its own counter, so the two
    // registrations have different owners.
    m_Navigation->AddOnMovingStarted({&started, [&started] { ++started; }});
    m_Navigation->AddOnMovementDone({&done, [&done] { ++done; }});
    m_Wheels->SetForceUpdateWheels(true);  // the hand-built truck has no driving state
    bool moving = false;
    const Engine::Vector3 point{-8, 0, 0};
    m_Navigation->MoveTo(point, moving, true, true);
    EXPECT_TRUE(moving);
    // No frame has run since the request, so the start event must have been raised inside MoveTo
    // itself.
    EXPECT_EQ(started, 1);
    // The point is 8 units away. At the default speed of 6 that takes roughly 1.3 s plus the time
    // to accelerate, well inside 240 frames, and the frames left over would show a second end
    // event.
    Drive(truck, 240);
    EXPECT_LT(Engine::Vector3::Distance(truck->transform()->position(), point), 0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(m_Navigation->HasReachedDestination());
    EXPECT_NEAR(m_Wheels->SteeringAngle(), 0.0f, 1.0f) << "straight driving leaves the front wheels straight";
    EXPECT_NE(m_Wheels->SpinAngle(), 0.0f);
}

TEST_F(TruckDrivingTest, AStandingTruckLeavesItsAgentRunningBeforeAndAfterAReverse) {
    Character* truck = Truck();
    // The agent that came with the driving parts is switched off, so that only the counting one
    // moves the truck once SetAgent has handed it to the navigation.
    m_Agent->setEnabled(false);
    auto* agent = truck->gameObject()->AddComponent<TruckTestCountingAgent>();
    agent->setSpeed(6.0f);
    agent->setAcceleration(20.0f);
    agent->setStoppingDistance(0.2f);
    m_Navigation->SetAgent(agent);
    Drive(truck, 2);
    // Adding the component and the first two frames may start the agent, so the count begins again
    // from here.
    agent->starts = 0;
    Drive(truck, 30);
    EXPECT_EQ(agent->starts, 0) << "standing forward: nothing to restart";

    // A destination behind sends the truck in reverse; standing again, it is set to drive forward.
    bool moving = false;
    // Three units straight behind is a bearing of 180°, which makes the truck reverse without
    // turning round first.
    m_Navigation->MoveTo(truck->transform()->position() - truck->transform()->forward() * 3.0f, moving, true, true);
    ASSERT_TRUE(moving);
    ASSERT_EQ(m_Navigation->CurrentMovingDirection(), Direction::BACKWARD);
    Drive(truck, 240);
    ASSERT_EQ(m_Navigation->CurrentMovingDirection(), Direction::FORWARD);
    // Reversing may restart the agent, so the count reached by now is the baseline. A restart
    // repeated in every standing frame would raise it during the next 30.
    const int afterReverse = agent->starts;
    Drive(truck, 30);
    EXPECT_EQ(agent->starts, afterReverse) << "standing forward again";
}

// The stadium loads its truck before the level (the level's spawn anchor places it), and takes a
// level away under a standing truck between the onboarding and the next level.
TEST_F(TruckDrivingTest, ATruckWithoutAMeshWaitsWithItsAgentOffAndIsPlacedOnTheNextMesh) {
    Character* truck = Truck();
    Drive(truck, 2);
    ASSERT_TRUE(m_Agent->isOnNavMesh());
    // Captures from here to the end of the test, so the final check for no warnings covers every
    // loss and return of the mesh below.
    Engine::ScopedLogCapture log;

    // The level goes: the truck leaves its mesh first and is not dropped by it.
    m_Navigation->LeaveNavMesh();
    Engine::NavMesh::RemoveAllNavMeshData();
    Drive(truck, 3);
    EXPECT_FALSE(m_Agent->enabled());
    EXPECT_TRUE(m_Navigation->IsAgentWaitingForNavMesh());

    // Switched on with no mesh in the world (a truck made current before its level is there).
    truck->SetActiveStatus(true, true);
    // Asking for a restart with no mesh must not switch the agent on; the truck goes on waiting,
    // and the restart takes effect only when a mesh is there.
    m_Navigation->RestartNavAgent();
    Drive(truck, 3);
    EXPECT_FALSE(m_Agent->enabled()) << "nothing to be placed on";
    EXPECT_TRUE(m_Navigation->IsAgentWaitingForNavMesh());

    // The next level's mesh: placed where the level puts the truck.
    LoadArenaNavigation();
    // The position is set before the restart, because the agent is placed on the mesh where the
    // truck stands at that moment.
    truck->transform()->setPosition({-4, 0, -8});
    m_Navigation->RestartNavAgent();
    EXPECT_TRUE(m_Agent->isOnNavMesh());
    EXPECT_FALSE(m_Navigation->IsAgentWaitingForNavMesh());
    EXPECT_LT(Engine::Vector3::Distance(truck->transform()->position(), {-4, 0, -8}), 0.5f);

    // A waiting truck that nobody places again takes the mesh in its next update.
    m_Navigation->LeaveNavMesh();
    Engine::NavMesh::RemoveAllNavMeshData();
    // One frame without a mesh, then one with it: the waiting truck has to notice the new mesh in
    // its own update, with no call to RestartNavAgent.
    Drive(truck, 1);
    LoadArenaNavigation();
    Drive(truck, 1);
    EXPECT_TRUE(m_Agent->isOnNavMesh());
    // A truck switched off stays off when a mesh comes.
    m_Navigation->LeaveNavMesh();
    // The mesh is still loaded here, so a truck that was only waiting would take it in the next
    // frame. Disabling the agent explicitly has to cancel that wait.
    m_Navigation->EnableNavAgent(false);
    Drive(truck, 1);
    EXPECT_FALSE(m_Agent->enabled());

    EXPECT_FALSE(log->Contains(Engine::LogType::Warning, "navigation mesh"));
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 0u);
}

TEST_F(TruckDrivingTest, RefusedAndIgnoredMoveRequests) {
    Character* truck = Truck();
    Drive(truck, 2);
    // Starts as true, so that the false expected below proves MoveTo wrote the result.
    bool moving = true;
    m_Navigation->SetDragOnly(true);
    // An ignored tap still returns the requested point unchanged; only the moving flag tells the
    // caller that nothing will happen.
    EXPECT_EQ(m_Navigation->MoveTo({-8, 0, 0}, moving, true, true), Engine::Vector3(-8, 0, 0));
    EXPECT_FALSE(moving);
    EXPECT_TRUE(m_Agent->isStopped() || !m_Agent->hasPath()) << "a drag-only truck ignores taps";
    m_Navigation->SetDragOnly(false);

    // Set beforehand to show that a refused destination also clears this flag, so that the truck
    // is not left marked as navigating from a behaviour.
    truck->SetNavigateFromBehaviour(true);
    Engine::ScopedLogCapture log;
    // x and z are the truck's own, so the height of 20 alone makes the position invalid.
    m_Navigation->MoveTo({-8, 20, -8}, moving, true, true);  // far above the mesh
    EXPECT_FALSE(moving);
    EXPECT_FALSE(truck->NavigateFromBehaviour());
    EXPECT_TRUE(log->Contains("NavigationController.MoveTo => Invalid Position: "));
}

TEST_F(TruckDrivingTest, DestinationsFarBehindFlipToReverseAndTheReverseEndsAfterThreeSeconds) {
    struct Case {
        float degrees;
        Direction expected;
    };
    // The two bearings bracket the angle at which the truck changes to reverse: 140° still turns
    // forward, 160° goes backward.
    for (const Case& c : {Case{140, Direction::FORWARD}, Case{160, Direction::BACKWARD}}) {
        SCOPED_TRACE(c.degrees);
        Character* truck = Truck({0, 0, -8});
        const float radians = c.degrees * 3.14159265f / 180.0f;
        // The bearing is measured from +z towards +x, 5 units out from the truck. For 160° this
        // gives about (1.71, 0, -12.70), behind it and slightly to the right.
        const Engine::Vector3 destination{5 * std::sin(radians), 0, -8 + 5 * std::cos(radians)};
        const Engine::Vector3 bodyBefore = m_Body->LocalTransform()->position();
        m_Navigation->UpdateMovingDirection(destination);
        EXPECT_EQ(m_Navigation->CurrentMovingDirection(), c.expected);
        if (c.expected == Direction::BACKWARD) {
            // The flip turns the root by 180° and shifts the body against it, so the visible truck
            // must not jump.
            EXPECT_NEAR(truck->transform()->eulerAngles().y, 180.0f, 1e-3f);
            EXPECT_LT(Engine::Vector3::Distance(m_Body->LocalTransform()->position(), bodyBefore), 1e-4f)
                << "the body stays where it was";
            EXPECT_TRUE(m_Body->IsReverseShifted());
        }
        // Each case needs a fresh truck facing +z. The member pointers refer to the destroyed one
        // until the next Truck() call replaces them.
        truck->CleanUp();
        Engine::Object::DestroyImmediate(truck->gameObject());
    }

    Character* truck = Truck({0, 0, -8});
    // The way from z = -8 to z = 8 is 16 units, and 3 s at speed 3 cover at most 9. The reverse
    // therefore ends by its time limit and not by arrival.
    m_Speed->SetCurrentSpeed(3.0f, true);  // 3 s of reversing stay short of the end
    Drive(truck, 2);
    bool moving = false;
    m_Navigation->MoveTo({0, 0, 8}, moving, false, false);
    // The destination lies ahead, so the reverse has to be forced by hand; the move is then
    // requested again in the new direction.
    m_Navigation->FlipMovingDirection(Direction::BACKWARD);
    m_Navigation->MoveTo({0, 0, 8}, moving, false, false);
    // At 60 frames a second, 170 frames are about 2.83 s and the 20 after them make about 3.17 s,
    // so the checks lie on either side of the limit.
    Drive(truck, 170);  // under 3 s of driving
    EXPECT_EQ(m_Navigation->CurrentMovingDirection(), Direction::BACKWARD);
    Drive(truck, 20);
    EXPECT_EQ(m_Navigation->CurrentMovingDirection(), Direction::FORWARD) << "3 s without a stop";
    EXPECT_FALSE(m_Body->IsReverseShifted()) << "the body slides back instead of the truck turning";
}

TEST_F(TruckDrivingTest, FlippingThereAndBackLeavesTheBodyAtZero) {
    Character* truck = Truck({0, 0, -8});
    m_Navigation->FlipMovingDirection(Direction::BACKWARD);
    // Compared exactly, as is the zero below: the way back has to restore the offset and not
    // merely come near it, or repeated flips would let the body drift from its root.
    EXPECT_EQ(m_Body->LocalTransform()->localPosition(), Engine::Vector3(0, 0, -0.7f));
    m_Navigation->FlipMovingDirection(Direction::FORWARD);
    EXPECT_EQ(m_Body->LocalTransform()->localPosition(), Engine::Vector3::zero);
    EXPECT_FALSE(m_Body->IsReverseShifted());
    EXPECT_NEAR(truck->transform()->eulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(TruckDrivingTest, StoppingBeforeArrivalEndsTheMovementOnceTheTruckStandsStill) {
    Character* truck = Truck();
    Drive(truck, 2);
    int done = 0;
    m_Navigation->AddOnMovementDone({&done, [&done] { ++done; }});
    bool moving = false;
    m_Navigation->MoveTo({-8, 0, 8}, moving, true, true);
    // Twenty frames at a speed of 6 cover at most about 2 of the 16 units, so the stop comes far
    // from the destination.
    Drive(truck, 20);
    m_Navigation->Stop();
    // Stop does not raise the end event itself. It comes from a later update, once the truck has
    // lost its speed, and then only once over the 120 frames.
    EXPECT_EQ(done, 0) << "not there yet";
    Drive(truck, 120);
    EXPECT_EQ(done, 1);
}

TEST_F(TruckDrivingTest, SpeedFollowsItsLockAndBoosts) {
    Character* truck = Truck();
    EXPECT_FLOAT_EQ(m_Speed->CurrentSpeed(), 6.0f);
    EXPECT_FLOAT_EQ(m_Speed->MaxNormalizedBoost(), 2.0f);
    // The true locks the speed. The boost started next still counts as active but cannot change
    // the speed, and neither can the unlocked request for 9 further down.
    m_Speed->SetCurrentSpeed(4.0f, true);
    m_Speed->TriggerBoost(false);
    EXPECT_TRUE(m_Speed->IsBoostActive());
    Drive(truck, 10);
    EXPECT_FLOAT_EQ(m_Speed->CurrentSpeed(), 4.0f) << "locked through the boost";
    EXPECT_FLOAT_EQ(m_Agent->speed(), 4.0f);
    m_Speed->SetCurrentSpeed(9.0f, false);
    EXPECT_FLOAT_EQ(m_Speed->CurrentSpeed(), 4.0f);
    // Going back to the default with true releases the lock. The boost triggered earlier is still
    // running, so the speed rises above 6 without a new trigger.
    m_Speed->SetToDefaultSpeed(true);
    Drive(truck, 2);
    EXPECT_GT(m_Speed->CurrentSpeed(), 6.0f) << "the boost curve applies again once unlocked";
    m_Speed->TriggerBoost(true);
    EXPECT_FALSE(m_Speed->IsBoostActive()) << "a boost with a target is not counted";
    // Normalised speed is measured against the default of 6, with a small allowance for rounding.
    EXPECT_LE(m_Speed->NormalizedSpeed(), m_Speed->CurrentSpeed() / 6.0f + 1e-4f);

    // Fresh modifiers with nothing set must give exact zeros. A division by a zero base speed
    // would give NaN or infinity, and both fail these comparisons. This controller is initialised
    // directly and never registered with the truck.
    auto still = std::make_shared<StatsModifiers>();
    auto* standing = truck->gameObject()->AddComponent<CharacterSpeedController>();
    standing->SetStatsModifiers(still);
    standing->Initialize(truck);
    EXPECT_EQ(standing->NormalizedSpeed(), 0.0f);
    EXPECT_EQ(standing->MaxNormalizedBoost(), 0.0f);
}

TEST_F(TruckDrivingTest, StraightDrivingHasNoTurnAndPivotingOffStraightensTheWheels) {
    Character* truck = Truck({0, 0, -8});
    Drive(truck, 1);
    // Forgets the cached pose, so that the next update measures only the move made here.
    m_Body->ResetCachedValues();
    truck->transform()->setPosition({0, 0, -7});
    Frame(kFrame);
    truck->UpdateCharacter(kFrame);
    EXPECT_EQ(m_Body->TurningSpeed(), 0.0f);
    // No rotation means no finite radius; the largest float stands for a straight line and spares
    // callers a division by zero.
    EXPECT_EQ(m_Body->TurningRadius(), std::numeric_limits<float>::max());

    // A tight turn steers the front wheels; with pivoting off they come back to straight.
    m_Wheels->SetForceUpdateWheels(true);
    // Each step turns 20° but advances only 0.01 units, which is almost turning on the spot.
    for (int i = 0; i < 10; ++i) {
        truck->transform()->Rotate({0, 20, 0});
        truck->transform()->setPosition(truck->transform()->position() + truck->transform()->forward() * 0.01f);
        Frame(kFrame);
        truck->UpdateCharacter(kFrame);
        truck->LateUpdateCharacter(kFrame);
    }
    EXPECT_GT(std::abs(m_Wheels->SteeringAngle()), 5.0f);
    m_Wheels->SetAllowPivot(false);
    Drive(truck, 60);
    EXPECT_NEAR(m_Wheels->SteeringAngle(), 0.0f, 0.5f);

    // Without ground-cast points the body keeps its rotation.
    m_Body->LocalTransform()->setLocalEulerAngles({10, 0, 0});
    // Taken after the tilt of 10°, so the check would notice both a levelling of the body and any
    // other change.
    const Engine::Quaternion before = m_Body->LocalTransform()->localRotation();
    m_Body->TryUpdateXZRotation(true);
    EXPECT_EQ(m_Body->LocalTransform()->localRotation(), before);
}

TEST_F(TruckDrivingTest, TheTurningRadiusIsTheRadiusOfTheFramesArc) {
    Character* truck = Truck({0, 0, -8});
    Drive(truck, 1);
    Engine::Transform* root = truck->transform();
    struct Case {
        float radius, degrees;
    };
    // For radius 2 and 30° the chord is 4 · sin 15° ≈ 1.035 units. Even dividing that chord by the
    // angle of 0.524 gives about 1.98, inside the 3% allowed, so the radius may be taken from
    // chord or arc.
    for (const Case c : {Case{5.0f, 2.0f}, Case{2.0f, 30.0f}, Case{20.0f, 0.5f}}) {
        m_Body->ResetCachedValues();
        // Along an arc of that radius: the chord points halfway through the turn.
        const float chord = 2.0f * c.radius * std::sin(c.degrees * 0.5f * Engine::Mathf::Deg2Rad);
        root->Rotate({0, c.degrees * 0.5f, 0});
        root->setPosition(root->position() + root->forward() * chord);
        root->Rotate({0, c.degrees * 0.5f, 0});
        Frame(kFrame);
        truck->UpdateCharacter(kFrame);
        EXPECT_NEAR(m_Body->TurningRadius(), c.radius, c.radius * 0.03f) << c.degrees << " degrees";
        // Degrees per second, positive to the right: 2° in one frame is 120, and 30° is 1800.
        EXPECT_NEAR(m_Body->TurningSpeed(), c.degrees / kFrame, 0.5f) << "turning right";
    }
}

TEST_F(TruckDrivingTest, FacingTurnsAtThreeHundredSixtyDegreesASecond) {
    Character* truck = Truck({0, 0, 0});
    int first = 0;
    int second = 0;
    // The truck already faces this point, yet its callback must not run: the request is replaced
    // before an update can complete it.
    m_Facing->RotateTowardTarget({0, 0, 5}, false, [&first] { ++first; });
    m_Facing->RotateTowardTarget({0, 0, -5}, false, [&second] { ++second; });  // replaces the first
    int frames = 0;
    // The cap of 100 frames makes a turn that never ends fail the test instead of hanging it. The
    // expected half second is 30 frames.
    while (m_Facing->HasPendingTarget() && frames < 100) {
        truck->UpdateCharacter(kFrame);
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 0.5f, 2 * kFrame) << "180° at 360°/s";
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(m_Facing->IsFacingTarget({0, 0, -5}));

    int snapped = 0;
    // With true the turn is immediate: the callback has run and no target is pending by the time
    // the call returns, without any update.
    m_Facing->RotateTowardTarget({5, 0, 0}, true, [&snapped] { ++snapped; });
    EXPECT_EQ(snapped, 1);
    EXPECT_FALSE(m_Facing->HasPendingTarget());
    EXPECT_TRUE(m_Facing->IsFacingTarget({5, 0, 0}));
}

}  // namespace

namespace {

using KOVA::Characters::CharacterLineOfSightController;

TEST_F(TruckDrivingTest, LineOfSightIsBlockedByTheNearerObstacleAndClearFromInsideTheBox) {
    const auto& layers = KOVA::LayerConstants::Layers();
    auto box = [](const char* name, int layer, Engine::Vector3 centre, Engine::Vector3 size) {
        Engine::GameObject* node = Engine::GameObject::Create(name);
        node->setLayer(layer);
        node->transform()->setPosition(centre);
        auto* collider = node->AddComponent<Engine::BoxCollider>();
        collider->setSize(size);
        return collider;
    };
    // Seen from the anchor at height 1, the wall's near face is at z = 4.75 and the target box's
    // at z = 9, so the wall is met first.
    Engine::BoxCollider* targetBox = box("TargetBox", layers.COLLISION_DETECTION, {0, 1, 10}, {2, 2, 2});
    Engine::BoxCollider* obstacle = box("Wall", layers.OBSTACLES, {0, 1, 5}, {4, 2, 0.5f});
    auto* target = Engine::GameObject::Create("Target")->AddComponent<KOVA::WorldObjects::WorldObject>();
    target->SetLineOfSightBoxCollider(targetBox);
    // Built without Truck(), since only the sight controller is needed; the fixture's member
    // pointers stay null in this test.
    Character* truck = HandBuiltTruck(eCharacterName::Trundax, {0, 0, 0});
    auto* sight = truck->gameObject()->AddComponent<CharacterLineOfSightController>();
    Engine::GameObject* anchor = Engine::GameObject::Create("Sight");
    anchor->transform()->SetParent(truck->transform(), false);
    anchor->transform()->setLocalPosition({0, 1, 0});
    sight->SetLineOfSightAnchor(anchor->transform());
    truck->AddCharacterController(sight);
    truck->Initialize(true, false);
    // A frame follows each change to an object before the next query, so that the query sees the
    // new state.
    Frame();

    EXPECT_FALSE(sight->IsInLineOfSight(target)) << "the wall is nearer than the box";
    obstacle->gameObject()->SetActive(false);
    Frame();
    EXPECT_TRUE(sight->IsInLineOfSight(target));
    obstacle->gameObject()->SetActive(true);
    // Puts the anchor at (0, 1, 10), the very centre of the target box. The wall is active again
    // but lies behind at z = 5, outside the way to the target.
    truck->transform()->setPosition({0, 0, 10});
    Frame();
    EXPECT_TRUE(sight->IsInLineOfSight(target)) << "from inside the box";

    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<KOVA::WorldObjects::WorldObject>();
    Engine::ScopedLogCapture log;
    // A target without a box counts as visible, and the log records that there was nothing to test
    // against.
    EXPECT_TRUE(sight->IsInLineOfSight(bare));
    EXPECT_TRUE(log->Contains("There is no collider to check line of sight"));
}

}  // namespace

TEST_F(TruckDrivingTest, TheTrucksKinematicBodyPushesARestingBoxInThePhysicsStep) {
    Engine::GameObject* ground = Engine::GameObject::Create("Ground");
    // With a height of 1 and its centre at -0.5, the top of the box lies at y = 0, level with the
    // height the truck stands at.
    ground->transform()->setPosition({-8, -0.5f, -4});
    ground->AddComponent<Engine::BoxCollider>()->setSize({20, 1, 20});
    Character* truck = Truck();
    auto* capsule = truck->gameObject()->AddComponent<Engine::CapsuleCollider>();
    capsule->setCenter({0, 0.9f, 0});
    capsule->setRadius(0.9f);
    capsule->setHeight(2.0f);
    capsule->setDirection(2);
    // Kinematic, so the agent's movement decides where the truck goes. The crate can be pushed by
    // it but cannot push it back.
    truck->gameObject()->AddComponent<Engine::Rigidbody>()->setIsKinematic(true);
    Engine::GameObject* crate = Engine::GameObject::Create("Crate");
    crate->transform()->setPosition({-8, 0.5f, -4});
    crate->AddComponent<Engine::BoxCollider>();
    auto* body = crate->AddComponent<Engine::Rigidbody>();
    body->setMass(1.0f);
    Drive(truck, 30);  // the crate settles
    // Read after settling, so that the push is measured from where the crate really came to rest.
    const Engine::Vector3 rest = body->position();
    bool moving = false;
    m_Navigation->MoveTo({-8, 0, 0}, moving, true, true);  // straight through the crate
    ASSERT_TRUE(moving);
    Drive(truck, 120);
    EXPECT_GT(body->position().z, rest.z + 0.5f) << "the agent's truck shoved the crate along";
}
