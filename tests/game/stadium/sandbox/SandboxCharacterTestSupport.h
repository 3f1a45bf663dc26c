// The trucks' test fixture: a truck built by hand (a character with a
// context, the seven states and recording controllers) or loaded from its
// template, and the arena's baked navigation data for the driving tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/physics/Physics.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/CharacterDefinition.h"
#include "game/stadium/sandbox/characters/CharacterSpeedController.h"
#include "game/stadium/sandbox/characters/CharacterState.h"
#include "game/stadium/sandbox/characters/LocalTransformController.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/StatsModifiers.h"
#include "game/stadium/sandbox/characters/eCharacterStateID.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "tests/support/EngineTestFixture.h"

namespace CharacterTesting {

using KOVA::Characters::BaseCharacterController;
using KOVA::Characters::Character;
using KOVA::Characters::CharacterContext;
using KOVA::Characters::CharacterState;
using KOVA::Characters::eCharacterName;
using KOVA::Characters::eCharacterStateID;

/// A state that counts its begins and re-begins and records what reaches it.
class TestCharacterState : public CharacterState {
public:
    void OnBegin() override {
        // The base begin runs before the count, so beginning a test state still does what
        // beginning a plain CharacterState does.
        CharacterState::OnBegin();
        ++Begins;
    }
    // Unlike OnBegin, this does not call the base version: a re-begun test state counts the
    // request and does nothing else.
    void OnReBegin() override { ++ReBegins; }
    void OnTouchBegan(const Tamsel::Input::TouchEvent&) override { Log->push_back("state began"); }
    void OnTouchTapped(const Tamsel::Input::TouchEvent&) override { Log->push_back("state tapped"); }
    // Accepts whatever move it is given, so when a test sees a move refused, the refusal came from
    // the character before the state was asked.
    bool TryManualMove(Engine::Vector3, bool, bool) override {
        Log->push_back("state move");
        return true;
    }
    int Begins = 0;
    int ReBegins = 0;
    // A state built on its own gets a private log. HandBuiltTruck replaces it with the fixture's
    // log, so the seven states of a truck write into one list in call order.
    std::shared_ptr<std::vector<std::string>> Log = std::make_shared<std::vector<std::string>>();
};

/// A controller that records its calls under its name.
class RecordingController : public BaseCharacterController {
public:
    void Initialize(Character* character) override {
        // The base call comes first here and in CleanUp, so the entry is written once the base's
        // own work is done. The other overrides only record.
        BaseCharacterController::Initialize(character);
        Log->push_back(Name + " init");
    }
    void CleanUp() override {
        BaseCharacterController::CleanUp();
        Log->push_back(Name + " cleanup");
    }
    void UpdateController(float) override { Log->push_back(Name + " update"); }
    void LateUpdateController(float) override { Log->push_back(Name + " late"); }
    void OnTouchTapped() override { Log->push_back(Name + " tapped"); }
    void SetActiveStatus(bool status) override { Log->push_back(Name + (status ? " on" : " off")); }
    std::string Name;
    // Null until AddRecorder fills it in, and the overrides write through it unchecked, so a
    // recorder needs its log before the character makes any call on it.
    std::shared_ptr<std::vector<std::string>> Log;
};

// Adds no behaviour. It exists so that a look-up by exact type can be told apart from one that
// also accepts derived types.
class DerivedRecordingController : public RecordingController {};

/// What drives a test truck: its agent (speed 6), navigation, speed (default
/// speed 6, one-second boosts of 6 along flat curves) and body controllers.
struct DrivingParts {
    // The raw pointers refer to components living on the truck's node and are null until
    // AddDrivingParts sets them; the stats alone are held by shared ownership.
    Engine::NavMeshAgent* Agent = nullptr;
    KOVA::Characters::NavigationController* Navigation = nullptr;
    KOVA::Characters::CharacterSpeedController* Speed = nullptr;
    std::shared_ptr<KOVA::Characters::StatsModifiers> Stats;
    KOVA::Characters::LocalTransformController* Body = nullptr;
};

/// Adds the driving parts to the truck's node (not to its controller list).
inline DrivingParts AddDrivingParts(Character* truck) {
    Engine::GameObject* root = truck->gameObject();
    DrivingParts parts;
    parts.Agent = root->AddComponent<Engine::NavMeshAgent>();
    // The same value as the default speed in the stats below, so the agent starts out at the speed
    // the speed controller is told to treat as normal.
    parts.Agent->setSpeed(6.0f);
    parts.Agent->setAcceleration(20.0f);
    parts.Agent->setStoppingDistance(0.2f);
    parts.Navigation = root->AddComponent<KOVA::Characters::NavigationController>();
    parts.Navigation->SetAgent(parts.Agent);
    parts.Speed = root->AddComponent<KOVA::Characters::CharacterSpeedController>();
    parts.Stats = std::make_shared<KOVA::Characters::StatsModifiers>();
    parts.Stats->m_DefaultSpeed = 6.0f;
    parts.Stats->m_BoostIntensity = 6.0f;
    parts.Stats->m_BoostDuration = 1.0f;
    // Both curves are the same flat line, so a boost has the same shape whether or not the truck
    // has a target, and expected speeds need no curve arithmetic.
    parts.Stats->m_AccelerationCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    parts.Stats->m_AccelerationCurveWhenHasTarget = Engine::AnimationCurve::Constant(0, 1, 1);
    parts.Speed->SetStatsModifiers(parts.Stats);
    // The body controller sits on the root but is handed the transform of this separate child, so
    // what it does to the body can be told apart from the movement of the root.
    Engine::GameObject* body = Engine::GameObject::Create("Body");
    body->transform()->SetParent(root->transform(), false);
    parts.Body = root->AddComponent<KOVA::Characters::LocalTransformController>();
    parts.Body->SetLocalTransform(body->transform());
    // A test that wants the truck's own update steps to reach these controllers has to add them
    // with AddCharacterController before initialising the truck.
    return parts;
}

/// A truck state of type T on a child node of the truck's root, with its id and transitions.
template <typename T>
T* AddTruckState(Engine::GameObject* root, const eCharacterStateID& id, std::vector<std::string> transitions = {}) {
    Engine::GameObject* node = Engine::GameObject::Create(id.Value());
    // The state is not handed to the context here; being under the truck's root is its only tie to
    // the truck, so pass the root that carries the context.
    node->transform()->SetParent(root->transform(), false);
    auto* state = node->AddComponent<T>();
    state->SetCharacterStateID(id.Value());
    // With the default empty list the state permits no transitions, so CanTransitionToState
    // answers false while it is current.
    state->SetStateTransitions(std::move(transitions));
    return state;
}

class CharacterTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KOVA::RegisterSandboxTypes();
        // A fatal failure during set-up makes GoogleTest skip the test body, so no test runs
        // without its physics settings.
        ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
    }
    void TearDown() override {
        // The locator and the navigation world are reached through static calls and are not
        // members of the fixture, so what one test puts there would still be present in the next.
        KOVA::Services::Locator::Clear();
        // The navigation world was given a raw pointer into m_ArenaMesh. That member is released
        // only when the fixture is destroyed, after TearDown, so the data is still alive when it
        // is removed here.
        Engine::NavMesh::RemoveAllNavMeshData();
        EngineTest::TearDown();
    }

    /// A truck named `name` at `position`, with the seven states (IDLE first)
    /// and no controllers; not initialised.
    Character* HandBuiltTruck(eCharacterName name, Engine::Vector3 position = {}) {
        // The node name is built from the number of the character name, so trucks with different
        // names can be told apart in the scene, while two with the same name share a node name.
        Engine::GameObject* root = Engine::GameObject::Create("Truck" + std::to_string(static_cast<int>(name)));
        root->transform()->setPosition(position);
        auto* character = root->AddComponent<Character>();
        auto definition = std::make_shared<KOVA::Characters::CharacterDefinition>();
        definition->m_CharacterName = name;
        character->SetCharacterDefinition(definition);
        auto* context = root->AddComponent<CharacterContext>();
        // Character and context are linked in both directions by hand; State() relies on the
        // character's half of that link.
        context->SetCharacter(character);
        character->SetCharacterContext(context);
        for (const eCharacterStateID* id :
             {&eCharacterStateID::IDLE, &eCharacterStateID::MOVING, &eCharacterStateID::MOVE_TO_TARGET,
              &eCharacterStateID::MOVE_BY_OTHER, &eCharacterStateID::BOOST, &eCharacterStateID::NOT_MOVABLE,
              &eCharacterStateID::DEACTIVATED}) {
            Engine::GameObject* node = Engine::GameObject::Create(id->Value());
            node->transform()->SetParent(root->transform(), false);
            auto* state = node->AddComponent<TestCharacterState>();
            state->SetCharacterStateID(id->Value());
            state->Log = m_StateLog;
            // IDLE alone gets transitions, which gives the tests one state that permits a change
            // and six that permit none. The lists answer CanTransitionToState; they do not stop
            // SetState, which can still go from MOVING back to IDLE.
            if (*id == eCharacterStateID::IDLE) {
                state->SetStateTransitions({"MOVING", "BOOST"});
                context->SetInitialState(state);
            }
        }
        // The caller adds its controllers first and then calls Initialize, so that they take part
        // in the set-up.
        return character;
    }

    TestCharacterState* State(Character* character, const eCharacterStateID& id) {
        // Gives null when the state found is not a TestCharacterState, for instance one added
        // through AddTruckState with another type.
        return dynamic_cast<TestCharacterState*>(character->GetCharacterContext()->GetState(id.Value()));
    }

    RecordingController* AddRecorder(Character* character, const std::string& name, bool derived = false) {
        RecordingController* controller = derived ? character->gameObject()->AddComponent<DerivedRecordingController>()
                                                  : character->gameObject()->AddComponent<RecordingController>();
        // Name and log are set before the character learns of the controller, so no call can
        // arrive while the log is still null.
        controller->Name = name;
        controller->Log = m_ControllerLog;
        character->AddCharacterController(controller);
        return controller;
    }

    /// Engine frames of 1/60 s (the agent moves), each followed by the truck's own steps.
    static void Drive(Character* truck, int frames) {
        constexpr float frame = 1.0f / 60.0f;
        for (int i = 0; i < frames; ++i) {
            // The engine frame goes first, so the truck's steps see where the agent has moved in
            // this frame and not where it was in the last one.
            Frame(frame);
            truck->UpdateCharacter(frame);
            truck->LateUpdateCharacter(frame);
        }
    }

    /// The arena level's baked navigation data in the navigation world.
    void LoadArenaNavigation() {
        m_ArenaMesh = Engine::Content::LoadAsset<Engine::NavMeshData>("Navigation/Stadium/MTStadium-TestArena");
        // A failed ASSERT returns from this helper but not from the test that called it, so the
        // test goes on unless it checks for a fatal failure itself.
        ASSERT_TRUE(m_ArenaMesh);
        ASSERT_TRUE(Engine::NavMesh::AddNavMeshData(m_ArenaMesh.get()).valid());
    }

    // States and controllers log separately, so a test can show that a call reached one group and
    // not the other. The order between the two groups is not recorded.
    std::shared_ptr<std::vector<std::string>> m_StateLog = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> m_ControllerLog = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<Engine::NavMeshData> m_ArenaMesh;
};

}  // namespace CharacterTesting
