// The multi-step breakable (its look variant, one damage step per entry into
// its collision state, high-end-only steps, the destroyed state) and the
// condition over other objects' states.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/rendering/LODHelper.h"
#include "game/stadium/props/MultiStepBreakableVisualsController.h"
#include "game/stadium/props/OtherWorldObjectStateTriggerBehaviour.h"
#include "game/stadium/props/StadiumPropTypes.h"
#include "game/stadium/sandbox/behaviours/SetActiveBehaviour.h"
#include "tests/game/stadium/sandbox/SandboxBehaviourTestSupport.h"

namespace {

using namespace BehaviourTesting;
using RXN::WorldObjects::BreakableStateData;
using RXN::WorldObjects::BreakableVisualData;
using RXN::WorldObjects::MultiStepBreakableVisualsController;
using RXN::WorldObjects::OtherWorldObjectStateTriggerBehaviour;

// Builds small world objects out of states and behaviours and moves them by hand from state to
// state to check two pieces of prop logic. The breakable's controller applies a damage step on
// each entry into the collision state and moves on to the destroyed state after the last one. The
// condition opens a gate once the objects it watches have reached their states. This flag stands
// in for the device's physics tier and is shared by all tests here, so the fixture resets it.
bool s_HighEnd = false;
// A plain function, because the helper is given a pointer to it. It reads the flag on each call,
// so a test can change the tier after SetUp.
bool HighEnd() { return s_HighEnd; }

class BreakableTest : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        RXN::RegisterStadiumPropTypes();
        s_HighEnd = false;
        KOVA::Culling::LODHelper::SetHighEndPhysicsQuery(&HighEnd);
    }
    void TearDown() override {
        // The helper's query outlives the fixture, so it is taken back out for whatever test runs
        // next.
        KOVA::Culling::LODHelper::SetHighEndPhysicsQuery(nullptr);
        BehaviourTest::TearDown();
    }

    /// A breakable: INTACT → HIT (the collision state, back to INTACT) and DESTROYED, with
    /// `steps` damage steps; step k switches piece k off and piece k + 1 on.
    WorldObject* Breakable(int steps, std::vector<bool> highEndOnly = {}) {
        WorldObject* object = Object("Barrel");
        WorldObjectState* intact = AddState(object, "INTACT");
        WorldObjectState* hit = AddState(object, "HIT", intact);
        // INTACT and HIT name each other as next state, so this link can only be made once HIT
        // exists.
        intact->SetNextStateField(hit);
        WorldObjectState* destroyed = AddState(object, "DESTROYED");
        auto* enabling = Add<SetActiveBehaviour>(hit);
        auto* disabling = Add<SetActiveBehaviour>(hit);
        // One behaviour type does both jobs on HIT. This flag turns the second one into the one
        // that switches off.
        disabling->SetActiveTrue(false);
        m_Pieces.clear();
        // There is one more piece than there are steps: 3 steps need Piece0 to Piece3, since the
        // last step still switches on a successor. Only Piece0 starts active.
        for (int i = 0; i <= steps; ++i) {
            Engine::GameObject* piece = Engine::GameObject::Create("Piece" + std::to_string(i));
            piece->SetActive(i == 0);
            m_Pieces.push_back(piece);
        }
        m_Controller = object->gameObject()->AddComponent<MultiStepBreakableVisualsController>();
        for (int i = 0; i < steps; ++i) {
            BreakableStateData step;
            // A list shorter than the steps counts as false for the rest, so an empty list makes
            // every step an ordinary one.
            step.HighEndOnly = i < static_cast<int>(highEndOnly.size()) && highEndOnly[i];
            step.m_ToDisable = {m_Pieces[i]};
            step.m_ToEnable = {m_Pieces[i + 1]};
            m_Controller->BreakableStates().push_back(step);
        }
        m_Controller->SetCollisionState(hit);
        m_Controller->SetDestroyedState(destroyed);
        m_Controller->SetToEnableOnCollision(enabling);
        m_Controller->SetToDisableOnCollision(disabling);
        object->AddController(m_Controller);
        return object;
    }
    /// One hit: into the collision state, and back out of it unless it went on.
    static void Hit(WorldObject* object) {
        object->Context()->SetState("HIT");
        // The last step has already moved the object on to DESTROYED by now. Setting INTACT
        // without this check would pull it back out.
        if (StateOf(object) == "HIT") object->Context()->SetState("INTACT");
    }
    // Reads each piece's own active flag, in step order.
    std::vector<bool> PiecesOn() const {
        std::vector<bool> on;
        for (Engine::GameObject* piece : m_Pieces) on.push_back(piece->activeSelf());
        return on;
    }

    // Both fields describe the breakable built last. A second call to Breakable replaces them, so
    // earlier barrels can no longer be checked through them.
    std::vector<Engine::GameObject*> m_Pieces;
    MultiStepBreakableVisualsController* m_Controller = nullptr;
};

TEST_F(BreakableTest, EachEntryIntoTheCollisionStateAppliesOneStepAndTheLastDestroys) {
    WorldObject* barrel = Breakable(3);
    Start(barrel);
    ASSERT_EQ(StateOf(barrel), "INTACT");
    Hit(barrel);
    EXPECT_EQ(PiecesOn(), (std::vector<bool>{false, true, false, false})) << "the first hit applies step 0";
    EXPECT_EQ(StateOf(barrel), "INTACT");
    Hit(barrel);
    EXPECT_EQ(PiecesOn(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(StateOf(barrel), "INTACT") << "two of three steps: still standing";
    Hit(barrel);
    EXPECT_EQ(PiecesOn(), (std::vector<bool>{false, false, false, true})) << "the third step applied before the end";
    EXPECT_EQ(StateOf(barrel), "DESTROYED") << "destroyed on the third entry";
    // The index has moved once per hit and now equals the number of steps, one past the last valid
    // step.
    EXPECT_EQ(m_Controller->CurrentIndex(), 3);
}

TEST_F(BreakableTest, AHighEndOnlyStepSwitchesItsPiecesOnOnlyWithHighEndPhysics) {
    for (const bool highEnd : {false, true}) {
        SCOPED_TRACE(highEnd ? "high-end physics" : "low tier");
        // Set before the barrel is built and started, so the whole run sees a single tier.
        s_HighEnd = highEnd;
        WorldObject* barrel = Breakable(2, {false, true});
        Start(barrel);
        Hit(barrel);
        Hit(barrel);
        // Step 0 swaps Piece0 for Piece1 on either tier. Step 1 then switches Piece1 off, and
        // Piece2 comes on only with high-end physics, so the low tier ends with no piece showing.
        // The barrel is destroyed either way, as a skipped piece still counts as a step.
        EXPECT_EQ(PiecesOn(), (std::vector<bool>{false, false, highEnd}))
            << "the high-end step switches its piece off in any case, the next one on only on high end";
        EXPECT_EQ(StateOf(barrel), "DESTROYED");
    }
}

TEST_F(BreakableTest, OneLookVariantIsSharedByTheMaterialEntriesAndAShortEntryIsReported) {
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (const char* name : {"Red", "Blue", "Green"}) {
        materials.push_back(std::make_shared<Engine::Material>("Unlit/Color"));
        materials.back()->setName(name);
    }
    for (int seed = 0; seed < 6; ++seed) {
        SCOPED_TRACE(seed);
        // A fixed seed makes each draw repeatable. The checks below are written to hold for
        // whichever variant a seed gives.
        Engine::Random::InitState(seed);
        WorldObject* barrel = Breakable(1);
        std::vector<Engine::MeshRenderer*> renderers;
        for (int entry = 0; entry < 3; ++entry) {
            BreakableVisualData data;
            // The renderer is also kept outside the entry, because push_back stores a copy of the
            // entry in the controller.
            renderers.push_back(Engine::GameObject::Create("Look")->AddComponent<Engine::MeshRenderer>());
            data.m_Renderers = {renderers.back()};
            // The third entry lists only Red, so a shared index of 1 or 2 lies beyond its list.
            data.m_Materials = entry == 2 ? std::vector{materials[0]} : materials;  // the last lists one only
            m_Controller->InitVisuals().push_back(data);
        }
        BreakableVisualData objects;
        objects.m_ToggleObjects = true;
        objects.m_Objects = {Engine::GameObject::Create("A"), Engine::GameObject::Create("B")};
        m_Controller->InitVisuals().push_back(objects);
        // Opened before Start, which is where the look is drawn and the short entry reported.
        Engine::ScopedLogCapture log;
        Start(barrel);
        const int shared = m_Controller->MaterialIndex();
        // A negative index would read outside the materials just below, so the test stops here
        // instead.
        ASSERT_GE(shared, 0);
        EXPECT_EQ(renderers[0]->sharedMaterial(), materials[shared]);
        EXPECT_EQ(renderers[1]->sharedMaterial(), materials[shared]) << "every entry shows the same variant";
        // If the shared index is 2, for example, the first two renderers show Green while this one
        // must still show Red.
        EXPECT_EQ(renderers[2]->sharedMaterial(), materials[0]) << "a short entry keeps to its own materials";
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "fewer than the 3 of the first entry"))
            << "reported whatever variant was drawn";
        // Two differing flags mean that exactly one object is active. The local entry points at
        // the same objects as the controller's copy, so it sees the change.
        EXPECT_NE(objects.m_Objects[0]->activeSelf(), objects.m_Objects[1]->activeSelf()) << "one object kept";
    }
}

// Adds nothing to the fixture and only gives the condition's test a suite name of its own.
class StateConditionTest : public BreakableTest {};

TEST_F(StateConditionTest, FiresOnceAfterEveryListedObjectReachedItsStateInEitherOrder) {
    for (const bool leftFirst : {true, false}) {
        SCOPED_TRACE(leftFirst ? "left first" : "right first");
        WorldObject* left = Object("Left");
        AddState(left, "UP");
        AddState(left, "DOWN");
        WorldObject* right = Object("Right");
        AddState(right, "UP");
        AddState(right, "DOWN");
        WorldObject* gate = Object("Gate");
        WorldObjectState* closed = AddState(gate, "CLOSED");
        AddState(gate, "OPEN");
        // The condition sits on the gate's CLOSED state, the state the gate is in while the others
        // move.
        auto* condition = Add<OtherWorldObjectStateTriggerBehaviour>(closed);
        condition->TriggerDatas() = {{left, "DOWN"}, {right, "DOWN"}};
        condition->SetStateID("OPEN");
        for (WorldObject* object : {left, right, gate}) Start(object);
        WorldObject* first = leftFirst ? left : right;
        WorldObject* second = leftFirst ? right : left;
        second->Context()->SetState("DOWN");
        // The object leaves DOWN again before the other one arrives. The gate opens all the same,
        // so the condition remembers that a state was reached and does not need both objects in it
        // at once.
        second->Context()->SetState("UP");
        EXPECT_EQ(StateOf(gate), "CLOSED") << "one of two";
        first->Context()->SetState("DOWN");
        EXPECT_EQ(StateOf(gate), "OPEN");
        // Puts the gate back into the state that holds the condition. Left then reaches DOWN once
        // more, which must not open the gate a second time.
        gate->Context()->SetState("CLOSED");
        left->Context()->SetState("UP");
        left->Context()->SetState("DOWN");
        EXPECT_EQ(StateOf(gate), "CLOSED") << "it fires once";
    }
}

}  // namespace
