// The sandbox's interpolators (path, rotation, scale) and the world-object
// behaviours that move, turn and resize things with them.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/motion/Ease.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/animation/MoveToBehaviour.h"
#include "game/stadium/sandbox/animation/PathLerp.h"
#include "game/stadium/sandbox/animation/RotateToBehaviour.h"
#include "game/stadium/sandbox/animation/RotationLerp.h"
#include "game/stadium/sandbox/animation/ScaleLerp.h"
#include "game/stadium/sandbox/animation/ScaleToBehaviour.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/utilities/Vector3Extensions.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectService.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::AnimationCurve;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;
using Engine::Tweening::Ease;
using KOVA::Vector3Extensions;
using KOVA::Utilities::PathLerp;
using KOVA::Utilities::RotationLerp;
using KOVA::Utilities::ScaleLerp;
using namespace KOVA::WorldObjects;

/// Every component within `tolerance` of the expected one.
::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance) {
    // Each axis is compared by itself and a difference equal to the tolerance passes. A NaN
    // component fails, as no comparison with it is true.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    // Both vectors are printed because a plain true or false would not tell which axis was off.
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Fixture for the interpolators alone. They are plain objects stepped by hand with a time in
// seconds, so these tests need no world-object service and run no frames.
class SandboxTransformLerpTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registered after the engine's own set-up and before a test creates its objects.
        KOVA::RegisterSandboxTypes();
    }
    // Creates a root object, so the position given is both its local and its world position.
    static Transform* Node(const std::string& name, Vector3 position = Vector3::zero) {
        Transform* transform = GameObject::Create(name)->transform();
        transform->setPosition(position);
        return transform;
    }
};

// A bump to the side: 0 at both ends, 1 halfway.
AnimationCurve Bump() { return AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}); }

TEST_F(SandboxTransformLerpTest, TheNamedEasesMatchTheirClosedFormsWithOvershootZero) {
    // Reference values of the standard formulas (Python, math module), at t = 0, 0.5 and 1.
    struct Case {
        Ease ease;
        // The eased value at half the duration. It may differ from 0.5, while the start and end
        // are 0 and 1 for each ease listed.
        float half;
    };
    // With t = 0.5, InSine is 1 - cos 45° = 0.2929, OutSine is sin 45° = 0.7071, OutQuad is 1 -
    // 0.5² = 0.75, and OutBack without overshoot is 1 - 0.5³ = 0.875.
    const Case cases[] = {{Ease::Linear, 0.5f},
                          {Ease::InSine, 0.29289322f},
                          {Ease::OutSine, 0.70710678f},
                          {Ease::OutQuad, 0.75f},
                          {Ease::OutBack, 0.875f}};  // 1 + (s + 1)(t − 1)³ + s(t − 1)² with s = 0
    for (const Case& c : cases) {
        PathLerp path;
        // Two seconds make each update of 1.0 below exactly half the way.
        path.SetDuration(2.0f);
        path.SetEaseType(c.ease);
        // Neither an item nor a target is given, so the path only calculates and nothing in the
        // scene moves.
        path.Initialize({0, 0, 0}, {10, 0, 0}, nullptr, nullptr, false, false);
        EXPECT_NEAR(path.GetEasedRatio(), 0.0f, 1e-6f) << Engine::Tweening::ToString(c.ease);
        path.UpdatePosition(1.0f);
        EXPECT_NEAR(path.GetEasedRatio(), c.half, 1e-6f) << Engine::Tweening::ToString(c.ease);
        EXPECT_NEAR(path.UpdatePosition(1.0f).x, 10.0f, 1e-5f) << Engine::Tweening::ToString(c.ease);
        EXPECT_TRUE(path.IsDone());
    }
}

TEST_F(SandboxTransformLerpTest, ADurationOfZeroPutsEveryItemOnItsEndAtInitialisation) {
    Transform* item = Node("Item");
    PathLerp path;
    // Without a duration there is no ratio to step through, so Initialize itself puts the item on
    // the end point and no update is needed.
    path.SetDuration(0.0f);
    path.Initialize({0, 0, 0}, {4, 0, 0}, item, nullptr, false, false);
    EXPECT_TRUE(path.IsDone());
    EXPECT_TRUE(Near(item->position(), Vector3(4, 0, 0), 1e-6f));
    // A ratio of -1 stands for having no duration, which keeps it apart from the real range of 0
    // to 1.
    EXPECT_FLOAT_EQ(path.CurrentRatio(), -1.0f) << "no positive duration";

    RotationLerp rotation;
    rotation.SetDuration(0.0f);
    // The same item is used again: position, rotation and scale are separate, so the three
    // interpolators do not disturb one another.
    rotation.Initialize(Quaternion::identity, Quaternion::Euler(0, 90, 0), item, nullptr, false);
    EXPECT_TRUE(rotation.IsDone());
    EXPECT_NEAR(Quaternion::Angle(item->rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 1e-3f);

    ScaleLerp scale;
    scale.SetDuration(0.0f);
    scale.Initialize(Vector3::one, {2, 3, 4}, item, nullptr);
    EXPECT_TRUE(scale.IsDone());
    EXPECT_TRUE(Near(item->localScale(), Vector3(2, 3, 4), 1e-6f));
}

// Covers the states before Initialize and after CleanUp. Positions and scales answer NaN, which no
// real result can be mistaken for, and rotations answer identity.
TEST_F(SandboxTransformLerpTest, AnIdleOrCleanedUpInterpolatorMovesNothingAndAnswersNaN) {
    Transform* item = Node("Item", {1, 2, 3});
    PathLerp path;
    RotationLerp rotation;
    ScaleLerp scale;
    EXPECT_TRUE(Vector3Extensions::IsNaN(path.UpdatePosition(0.5f)));
    EXPECT_TRUE(Vector3Extensions::IsNaN(scale.UpdateScale(0.5f)));
    EXPECT_EQ(rotation.UpdateRotation(0.5f), Quaternion::identity);

    // No duration is set here, and half a second covers half the way, so the default is one
    // second.
    path.Initialize({0, 0, 0}, {10, 0, 0}, item, nullptr, false, false);
    path.UpdatePosition(0.5f);
    path.CleanUp();
    EXPECT_FALSE(path.IsInitialized());
    EXPECT_FLOAT_EQ(path.CurrentTime(), 0.5f) << "the elapsed time stays";
    EXPECT_EQ(path.ToMove(), nullptr);
    // A path still running would have taken the item on to 7.5. It stays at 5, where it was when
    // the path was cleaned up.
    EXPECT_TRUE(Vector3Extensions::IsNaN(path.UpdatePosition(0.25f)));
    EXPECT_TRUE(Near(item->position(), Vector3(5, 0, 0), 1e-5f));
}

TEST_F(SandboxTransformLerpTest, AnOffsetCurveNotZeroAtTheEndLeavesTheItemOffTheEndPoint) {
    Transform* item = Node("Item");
    PathLerp path;
    path.SetDuration(1.0f);
    // The curve ends at 0.5, not at 0, so an offset is left over when the path is done.
    path.SetOffsetCurve(AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.5f}}));
    // Both ends of the random range are 2, which fixes the multiplier. The offset is then 1 x 2 =
    // 2 halfway and 0.5 x 2 = 1 at the end.
    path.SetOffsetRandomMultiplier({2.0f, 2.0f});
    path.Initialize({0, 0, 0}, {10, 0, 0}, item, nullptr, false, false);
    path.UpdatePosition(0.5f);
    EXPECT_TRUE(Near(item->position(), Vector3(5, 2, 0), 1e-4f)) << "the world offset is up, times the multiplier";
    path.UpdatePosition(0.5f);
    EXPECT_TRUE(path.IsDone());
    EXPECT_TRUE(Near(item->position(), Vector3(10, 1, 0), 1e-4f));
    // Once done, each update puts it there again.
    item->setPosition(Vector3::zero);
    // The item was moved away by hand, and a finished path still writes its end position, offset
    // included, whatever time is passed in.
    EXPECT_TRUE(Near(path.UpdatePosition(0.1f), Vector3(10, 1, 0), 1e-4f));
    EXPECT_TRUE(Near(item->position(), Vector3(10, 1, 0), 1e-4f));
}

TEST_F(SandboxTransformLerpTest, ALocalOffsetBendsThePathSidewaysToItsOwnDirection) {
    PathLerp path;
    path.SetOffsetCurve(Bump());
    path.SetUseLocalOffset(true);
    path.Initialize({0, 0, 0}, {10, 0, 0}, nullptr, nullptr, false, false);
    // Travelling along +X, the path's right is −Z.
    EXPECT_TRUE(Near(path.GetOffsetDirection(), Vector3(0, 0, -1), 1e-5f));
    // Halfway along is x = 5, and the bump's 1 times the direction (0, 0, -1) gives z = -1.
    EXPECT_TRUE(Near(path.GetPosition(false, 0.5f), Vector3(5, 0, -1), 1e-4f));
    // Initialising again without a cleanup works out the sideways direction anew: along +Z the
    // right is +X.
    path.Initialize({0, 0, 0}, {0, 0, 10}, nullptr, nullptr, false, false);
    EXPECT_TRUE(Near(path.GetOffsetDirection(), Vector3(1, 0, 0), 1e-5f));
}

// Facing is taken from the way just travelled, so it needs an earlier point on the path. At ratio
// 0 there is none: the direction stays zero and the item keeps its 30 degrees.
TEST_F(SandboxTransformLerpTest, AnimateForwardFacesAlongTheBentPathButNotAtTheStart) {
    Transform* item = Node("Item");
    const Quaternion initial = Quaternion::Euler(0, 30, 0);
    item->setRotation(initial);
    PathLerp path;
    path.SetDuration(1.0f);
    path.SetOffsetCurve(Bump());
    path.SetUseLocalOffset(true);
    path.Initialize({0, 0, 0}, {0, 0, 10}, item, nullptr, true, false);
    EXPECT_NEAR(Quaternion::Angle(item->rotation(), initial), 0.0f, 1e-3f) << "ratio 0 leaves the facing";
    EXPECT_EQ(path.ForwardDirection(), Vector3::zero);

    path.UpdatePosition(0.25f);
    const Vector3 here = path.GetPosition(false, 0.25f);
    // The test builds its own expectation from two points on the bent path, one reference step
    // apart. The straight line from start to end would give a direction with no x at all.
    const Vector3 before = path.GetPosition(false, 0.25f - PathLerp::REFERENCE_DELTA_TIME);
    const Vector3 expected = (here - before).normalized();
    EXPECT_TRUE(Near(path.ForwardDirection(), expected, 1e-5f));
    EXPECT_GT(expected.x, 0.1f) << "the bump turns it to the side";
    EXPECT_TRUE(Near(item->forward(), expected, 1e-4f));

    // Without the flag the direction is still kept, but the item is not turned.
    Transform* other = Node("Other");
    PathLerp plain;
    // With the animate flag off, ForwardDirection can still be read, and the caller decides
    // whether to use it.
    plain.Initialize({0, 0, 0}, {10, 0, 0}, other, nullptr, false, false);
    plain.UpdatePosition(0.5f);
    EXPECT_TRUE(Near(plain.ForwardDirection(), Vector3(1, 0, 0), 1e-5f));
    EXPECT_EQ(other->rotation(), Quaternion::identity);
}

TEST_F(SandboxTransformLerpTest, ATargetIsFollowedWhereverItIs) {
    Transform* item = Node("Item");
    Transform* target = Node("Target", {10, 0, 0});
    PathLerp path;
    // The end point of 99 on each axis is passed on purpose: with a target given it must have no
    // effect.
    path.Initialize({0, 0, 0}, {99, 99, 99}, item, target, false, false);
    path.UpdatePosition(0.5f);
    EXPECT_TRUE(Near(item->position(), Vector3(5, 0, 0), 1e-5f));
    target->setPosition({10, 0, 10});
    // The target's position is read at each update, so the second half ends where the target is
    // now and not where it was at the start.
    path.UpdatePosition(0.5f);
    EXPECT_TRUE(Near(item->position(), Vector3(10, 0, 10), 1e-5f));
}

TEST_F(SandboxTransformLerpTest, RotationsSlerpInLocalOrWorldSpace) {
    Transform* parent = Node("Parent");
    parent->setRotation(Quaternion::Euler(0, 90, 0));
    Transform* item = Node("Item");
    // With false the local rotation stays identity, so the item takes over the parent's 90 degrees
    // in the world.
    item->SetParent(parent, false);
    RotationLerp local;
    local.SetDuration(2.0f);
    // The last argument selects local space: halfway is 45 degrees relative to the parent,
    // whatever the parent's own rotation.
    local.Initialize(Quaternion::identity, Quaternion::Euler(0, 90, 0), item, nullptr, true);
    local.UpdateRotation(1.0f);
    EXPECT_NEAR(Quaternion::Angle(item->localRotation(), Quaternion::Euler(0, 45, 0)), 0.0f, 1e-2f);

    RotationLerp world;
    world.SetDuration(2.0f);
    world.Initialize(Quaternion::identity, Quaternion::Euler(0, 90, 0), item, nullptr, false);
    world.UpdateRotation(1.0f);
    EXPECT_NEAR(Quaternion::Angle(item->rotation(), Quaternion::Euler(0, 45, 0)), 0.0f, 1e-2f);
    // World 45 degrees under a parent turned by 90 is a local rotation of 45 - 90 = -45, which
    // shows that the world rotation was the one written.
    EXPECT_NEAR(Quaternion::Angle(item->localRotation(), Quaternion::Euler(0, -45, 0)), 0.0f, 1e-2f);
}

// Each axis is the interpolated scale plus its own curve. Halfway from 1 to 3 is 2, and the curves
// give 1, 0 and 0.5, so the result is (3, 2, 2.5). A curve without keys adds nothing.
TEST_F(SandboxTransformLerpTest, ScalesAddTheirPerAxisCurves) {
    Transform* item = Node("Item");
    ScaleLerp scale;
    scale.SetDuration(1.0f);
    scale.SetCurves(Bump(), AnimationCurve(), AnimationCurve({{0.0f, 0.5f}, {1.0f, 0.5f}}));
    scale.Initialize(Vector3::one, {3, 3, 3}, item, nullptr);
    // Initialize already applies the scale at ratio 0, and the third curve starts at 0.5, so z is
    // 1.5 before any update.
    EXPECT_TRUE(Near(item->localScale(), Vector3(1, 1, 1.5f), 1e-5f));
    scale.UpdateScale(0.5f);
    EXPECT_TRUE(Near(item->localScale(), Vector3(3, 2, 2.5f), 1e-4f));
    EXPECT_TRUE(Near(scale.GetOffset(0.5f), Vector3(1, 0, 0.5f), 1e-4f));
}

// ---- the behaviours -------------------------------------------------------

class SandboxTransformBehaviourTest : public SandboxTransformLerpTest {
protected:
    void SetUp() override {
        SandboxTransformLerpTest::SetUp();
        // The service is created, registered and initialised before a test makes a world object,
        // so that it is there when the object initialises.
        auto* service = GameObject::Create("WorldObjectService")->AddComponent<WorldObjectService>();
        KOVA::Services::Locator::Set(service);
        service->Initialize();
    }

    /// A world object with the states "RUN" (holding `T`, next "AFTER") and "AFTER" (empty).
    template <typename T>
    T* MakeObject(const std::string& name, Vector3 position = Vector3::zero) {
        GameObject* node = GameObject::Create(name);
        node->transform()->setPosition(position);
        // Start, StateId, Restart and Update act on m_Object, so after a second MakeObject they
        // drive the new object and no longer the first.
        m_Object = node->AddComponent<WorldObject>();
        auto* context = node->AddComponent<WorldObjectContext>();
        auto* run = node->AddComponent<WorldObjectState>();
        run->SetMachineStateID("RUN");
        auto* after = node->AddComponent<WorldObjectState>();
        after->SetMachineStateID("AFTER");
        // Gives RUN somewhere to go. Reaching AFTER is how the tests see that a behaviour ended
        // its state.
        run->SetNextStateField(after);
        auto* behaviour = node->AddComponent<T>();
        // The behaviour belongs to RUN only, so leaving that state is what deactivates it.
        run->AddBehaviour(behaviour);
        context->AddState(run);
        context->AddState(after);
        context->SetInitialState(run);
        // The context gets its states before the object gets the context. The object is not
        // started here, so a test can still configure the returned behaviour before calling Start.
        m_Object->SetContext(context);
        return behaviour;
    }
    // Enters RUN and so triggers the behaviour. Settings that are read on the trigger must be made
    // before this.
    void Start() { m_Object->TryInitialize(); }
    std::string StateId() const {
        const auto* state = m_Object->Context()->CurrentState();
        // An empty string means that there is no current state, so a comparison fails cleanly
        // instead of following a null pointer.
        return state != nullptr ? state->StateId : "";
    }
    void Restart() {
        // Enters RUN again without initialising the object a second time, so whatever the
        // behaviour kept from its first run is still there.
        m_Object->Context()->SetState(
            static_cast<KOVA::StateMachine::MachineState*>(m_Object->Context()->GetState("RUN")));
    }
    // Steps the object directly by the given time, with no engine frame in between, so positions
    // can be calculated exactly.
    void Update(float dt) { m_Object->UpdateWorldObject(dt); }

    WorldObject* m_Object = nullptr;
};

TEST_F(SandboxTransformBehaviourTest, AMoveTakesTheObjectToItsDestinationAndEndsTheState) {
    Transform* destination = Node("Destination", {4, 0, 0});
    auto* move = MakeObject<MoveToBehaviour>("Door", {0, 0, 0});
    move->SetMoveToTransform(destination);
    move->SetEndStateOnDone(true);
    move->MovePath().SetDuration(1.0f);
    Start();
    // Activation only starts the path. From here the object's updates carry the move on although
    // the behaviour is no longer armed.
    EXPECT_FALSE(move->IsBehaviourActive()) << "the trigger disarms it";
    // Half of the one second covers half of the four units, so the object is at 2 and the state
    // has not ended yet.
    Update(0.5f);
    EXPECT_TRUE(Near(m_Object->transform()->position(), Vector3(2, 0, 0), 1e-5f));
    EXPECT_EQ(StateId(), "RUN");
    Update(0.5f);
    EXPECT_TRUE(Near(m_Object->transform()->position(), Vector3(4, 0, 0), 1e-5f));
    EXPECT_EQ(StateId(), "AFTER");
    EXPECT_FALSE(move->MovePath().IsInitialized()) << "the path is cleaned up on arrival";
}

TEST_F(SandboxTransformBehaviourTest, ARetriggeredMoveKeepsItsFirstDestinationUnlessItIsDynamic) {
    // Both runs differ only in the flag. The first trigger captures (4, 0, 0), and the second
    // either keeps it or reads the destination again.
    for (const bool dynamic : {false, true}) {
        SCOPED_TRACE(dynamic ? "dynamic" : "captured once");
        Transform* destination = Node("Destination", {4, 0, 0});
        auto* move = MakeObject<MoveToBehaviour>("Door");
        move->SetMoveToTransform(destination);
        move->SetHasDynamicMovePosition(dynamic);
        move->SetEndStateOnDone(true);
        move->MovePath().SetDuration(1.0f);
        Start();
        Update(1.0f);
        ASSERT_EQ(StateId(), "AFTER");

        // The destination moves and the object goes back to the origin before the restart, so the
        // end position tells which destination was used.
        destination->setPosition({0, 0, 8});
        m_Object->transform()->setPosition(Vector3::zero);
        Restart();
        Update(1.0f);
        EXPECT_TRUE(Near(m_Object->transform()->position(), dynamic ? Vector3(0, 0, 8) : Vector3(4, 0, 0), 1e-5f));
    }
}

TEST_F(SandboxTransformBehaviourTest, LerpSpeedRampsUpOneUnitPerSecondEachSecondAndDropsAtOnce) {
    Transform* destination = Node("Destination", {100, 0, 0});
    auto* move = MakeObject<MoveToBehaviour>("Cart");
    move->SetMoveToTransform(destination);
    // A hundred units in a hundred seconds is one unit per second at speed 1, so the x position
    // reads directly as path time.
    move->MovePath().SetDuration(100.0f);
    Start();
    move->LerpSpeed(2.0f);
    Update(0.5f);
    // The speed starts at 1 and rises by 0.5 in half a second. The path then advances by 1.5 x 0.5
    // = 0.75, so the new speed already counts for this same update.
    EXPECT_FLOAT_EQ(move->Speed(), 1.5f);
    EXPECT_NEAR(m_Object->transform()->position().x, 0.75f, 1e-4f) << "the path runs at speed times the frame";
    Update(0.75f);
    // The ramp would give 1.5 + 0.75 = 2.25 and is cut off at the target of 2.
    EXPECT_FLOAT_EQ(move->Speed(), 2.0f) << "held at the target";
    EXPECT_FALSE(move->IsSpeedingUp());
    // A target below the current speed is not ramped: one short update is enough to be at 0.25.
    move->LerpSpeed(0.25f);
    Update(0.1f);
    EXPECT_FLOAT_EQ(move->Speed(), 0.25f);
}

TEST_F(SandboxTransformBehaviourTest, ALocalMoveUsesLocalPositionsAndAnOverrideMovesAnotherTransform) {
    Transform* parent = Node("Parent", {10, 0, 0});
    Transform* destination = Node("Destination");
    destination->SetParent(parent, false);
    // The parent stands at x = 10, so this local point is (10, 2, 0) in the world. A move that
    // mixed up the two spaces would miss one of the checks below.
    destination->setLocalPosition({0, 2, 0});
    Transform* lid = Node("Lid");
    lid->SetParent(parent, false);
    auto* move = MakeObject<MoveToBehaviour>("Chest", {-5, 0, 0});
    move->SetIsLocal(true);
    // With the world object excluded, the override is what gets moved, and the object's own place
    // at -5 serves as the control.
    move->SetMoveWorldObject(false);
    move->SetOverrideTransformToMove(lid);
    move->SetMoveToTransform(destination);
    move->MovePath().SetDuration(1.0f);
    Start();
    Update(1.0f);
    EXPECT_TRUE(Near(lid->localPosition(), Vector3(0, 2, 0), 1e-5f));
    EXPECT_TRUE(Near(lid->position(), Vector3(10, 2, 0), 1e-5f));
    EXPECT_TRUE(Near(m_Object->transform()->position(), Vector3(-5, 0, 0), 1e-6f)) << "the object stays";
}

TEST_F(SandboxTransformBehaviourTest, AMoveWithoutDestinationDoesNothingAndCleanupOnDeactivateStopsIt) {
    // No destination is set, so the trigger has nothing to start from and the path is never
    // initialised.
    auto* idle = MakeObject<MoveToBehaviour>("Idle", {1, 0, 0});
    Start();
    Update(1.0f);
    EXPECT_FALSE(idle->MovePath().IsInitialized());
    EXPECT_TRUE(Near(m_Object->transform()->position(), Vector3(1, 0, 0), 1e-6f));

    Transform* destination = Node("Destination", {4, 0, 0});
    auto* move = MakeObject<MoveToBehaviour>("Door");
    move->SetMoveToTransform(destination);
    move->SetCleanupOnDeactivate(true);
    move->MovePath().SetDuration(1.0f);
    Start();
    Update(0.25f);
    // A quarter of the way is x = 1. Ending the state here must drop the path, or the next half
    // second would carry the object on to 3.
    m_Object->ForceEndCurrentState();
    EXPECT_FALSE(move->MovePath().IsInitialized());
    Update(0.5f);
    EXPECT_TRUE(Near(m_Object->transform()->position(), Vector3(1, 0, 0), 1e-5f)) << "stopped where it was";
}

TEST_F(SandboxTransformBehaviourTest, ARotationCutShortByItsStatesEndForgetsItsTargetAndReadsItAgain) {
    Transform* target = Node("Target");
    target->setRotation(Quaternion::Euler(0, 90, 0));
    auto* rotate = MakeObject<RotateToBehaviour>("Ramp");
    rotate->SetRotateToTransform(target);
    rotate->RotationPath().SetDuration(1.0f);
    Start();
    Update(0.5f);
    EXPECT_NEAR(Quaternion::Angle(m_Object->transform()->rotation(), Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);
    m_Object->ForceEndCurrentState();  // mid-turn
    // The captured target is an optional, and an empty one means that the next trigger has to read
    // the transform again.
    EXPECT_FALSE(rotate->RotateToQuaternion().has_value());
    EXPECT_FALSE(rotate->RotationPath().IsInitialized());

    target->setRotation(Quaternion::Euler(0, -90, 0));
    Restart();
    // The second run starts from the 45 degrees where the first was cut short and still ends on
    // the new target.
    Update(1.0f);
    EXPECT_NEAR(Quaternion::Angle(m_Object->transform()->rotation(), Quaternion::Euler(0, -90, 0)), 0.0f, 0.05f)
        << "the new run read the moved target";
    EXPECT_FALSE(rotate->RotateToQuaternion().has_value()) << "forgotten once done too";
}

TEST_F(SandboxTransformBehaviourTest, AManualRotationTurnsByEulerAnglesAndMayEndTheState) {
    auto* rotate = MakeObject<RotateToBehaviour>("Sign");
    // Euler angles in degrees take the place of a target transform.
    rotate->SetManualRotation({0, 180, 0});
    rotate->SetEndStateOnDone(true);
    // With half a second in total, the first quarter second leaves the state running and the
    // second one ends it.
    rotate->RotationPath().SetDuration(0.5f);
    Start();
    Update(0.25f);
    EXPECT_EQ(StateId(), "RUN");
    Update(0.25f);
    EXPECT_EQ(StateId(), "AFTER");
    EXPECT_NEAR(m_Object->transform()->eulerAngles().y, 180.0f, 0.05f);

    // Without a target or a manual rotation there is nothing to turn to.
    auto* idle = MakeObject<RotateToBehaviour>("Idle");
    Start();
    EXPECT_FALSE(idle->RotationPath().IsInitialized());
}

TEST_F(SandboxTransformBehaviourTest, AScaleRunsFromItsSetStartToItsTargetAndStaysWhereItWasWhenCutShort) {
    Transform* target = Node("Target");
    target->setLocalScale({3, 3, 3});
    auto* scale = MakeObject<ScaleToBehaviour>("Prize");
    scale->SetStartingScale({1, 1, 1});
    scale->SetScaleToTransform(target);
    scale->SetEndStateOnDone(true);
    scale->ScalePath().SetDuration(1.0f);
    // The object is set to 5 so that a start from its own scale would show. Start must put it at
    // the configured 1 at once, before any update.
    m_Object->transform()->setLocalScale({5, 5, 5});
    Start();
    EXPECT_TRUE(Near(m_Object->transform()->localScale(), Vector3(1, 1, 1), 1e-5f)) << "from the set start";
    Update(1.0f);
    EXPECT_TRUE(Near(m_Object->transform()->localScale(), Vector3(3, 3, 3), 1e-5f));
    EXPECT_EQ(StateId(), "AFTER");

    auto* cut = MakeObject<ScaleToBehaviour>("Balloon");
    // No starting scale is set, so the run begins at the object's own scale of 1.
    cut->SetEndScale({2, 2, 2});
    cut->ScalePath().SetDuration(1.0f);
    Start();
    Update(0.5f);
    m_Object->ForceEndCurrentState();
    Update(0.5f);
    // Halfway from 1 to 2 is 1.5. The update after the forced end adds nothing, so the object
    // neither finishes at 2 nor goes back to 1.
    EXPECT_TRUE(Near(m_Object->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f), 1e-5f));
}

}  // namespace
