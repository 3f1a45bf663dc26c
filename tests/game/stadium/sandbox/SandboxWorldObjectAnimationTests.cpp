// A world object's animation controller (the animator wrapper that
// republishes its state behaviours' events) and the behaviour that drives it
// from the object's states.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/ContentCheck.h"
#include "engine/math/Quaternion.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/animation/AnimationController.h"
#include "game/stadium/sandbox/animation/WorldObjectAnimationControllerBehaviour.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectService.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Animator;
using Engine::GameObject;
using namespace KOVA::WorldObjects;
using Log = std::vector<std::string>;

// Steps a gate's animator by hand and checks what its controller passes down to it and publishes
// back up, then chains driving behaviours into world-object states to see which events end which
// state. The fixture starts a world-object service first; MakeController then fills m_Animator,
// and MakeObject fills m_Object, so AnimatorState and StateId are usable only after those calls.
// Time moves only through the steps a test makes, which puts each transition at a known point. The
// closing test works differently: it drops the fixture's service, loads a whole scene and runs it
// by frames.
constexpr const char* kGate = "Animation/Stadium/SandboxArenaGate";

/// A behaviour that only reports being triggered.
class TestTriggerProbe : public WorldObjectBehavior {
public:
    std::function<void()> onTrigger;
    void TriggerBehavior() override {
        WorldObjectBehavior::TriggerBehavior();
        // An empty std::function throws when called, so a probe without a handler must skip this
        // and still run the base trigger.
        if (onTrigger) onTrigger();
    }
};

class SandboxWorldObjectAnimationTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KOVA::RegisterSandboxTypes();
        auto* service = GameObject::Create("WorldObjectService")->AddComponent<WorldObjectService>();
        // The service has to be in the locator and initialised before a test body runs, because
        // MakeObject expects TryInitialize to start the first state at once.
        KOVA::Services::Locator::Set(service);
        service->Initialize();
    }

    /// The gate's animator (updated by hand) and its controller on one node.
    AnimationController* MakeController() {
        GameObject* node = GameObject::Create("Gate");
        // The node stays inactive until the asset, the manual mode and the animator link are in
        // place, so activating it at the end meets a fully wired pair.
        node->SetActive(false);
        m_Animator = node->AddComponent<Animator>();
        m_Animator->setRuntimeAnimatorController(Engine::AnimatorController::LoadAsset(kGate));
        m_Animator->setUpdateMode(Engine::AnimatorUpdateMode::Manual);
        auto* controller = node->AddComponent<AnimationController>();
        controller->SetAnimator(m_Animator);
        node->SetActive(true);
        return controller;
    }

    /// A world object on the controller's node with one state per behaviour,
    /// in order, each the next of the one before, and a last empty state "END".
    WorldObject* MakeObject(AnimationController* controller,
                            const std::vector<WorldObjectAnimationControllerBehaviour*>& behaviours) {
        GameObject* node = controller->gameObject();
        m_Object = node->AddComponent<WorldObject>();
        m_Object->AddController(controller);
        auto* context = node->AddComponent<WorldObjectContext>();
        std::vector<WorldObjectState*> states;
        // The loop runs one step past the list to make the closing state: two behaviours give S1,
        // S2 and END, and only the first two receive a behaviour.
        for (std::size_t i = 0; i <= behaviours.size(); ++i) {
            auto* state = node->AddComponent<WorldObjectState>();
            state->SetMachineStateID(i < behaviours.size() ? "S" + std::to_string(i + 1) : "END");
            if (i < behaviours.size()) state->AddBehaviour(behaviours[i]);
            if (!states.empty()) states.back()->SetNextStateField(state);
            context->AddState(state);
            states.push_back(state);
        }
        context->SetInitialState(states.front());
        m_Object->SetContext(context);
        // Entering S1 already activates its behaviour, which can set its trigger and parameters
        // inside this call. Behaviours must therefore be configured before they are passed in.
        m_Object->TryInitialize();
        return m_Object;
    }
    // The result hears nothing until MakeObject puts it into a state and that state becomes the
    // current one.
    WorldObjectAnimationControllerBehaviour* Behaviour(AnimationController* controller) {
        auto* behaviour = controller->gameObject()->AddComponent<WorldObjectAnimationControllerBehaviour>();
        behaviour->SetAnimationController(controller);
        return behaviour;
    }
    std::string StateId() const {
        const auto* state = m_Object->Context()->CurrentState();
        // An empty string means that no state is current, which differs from "END", a real state
        // without behaviours.
        return state != nullptr ? state->StateId : "";
    }
    std::string AnimatorState() const {
        // Asks layer 0 about each known name in turn; "?" means the animator is in none of the
        // three.
        for (const char* name : {"Closed", "Opening", "Open"})
            if (m_Animator->GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
        return "?";
    }

    Animator* m_Animator = nullptr;
    WorldObject* m_Object = nullptr;
};

TEST_F(SandboxWorldObjectAnimationTest, ANewTriggerResetsThePreviousOneAndPlayingAStateResetsThemAll) {
    AnimationController* controller = MakeController();
    m_Animator->Update(0.0f);
    controller->SetTrigger("Open");
    controller->SetTrigger("Close");  // "Open" is reset: the closed gate has no way out on "Close"
    EXPECT_EQ(controller->PreviousTrigger(), "Close");
    m_Animator->Update(0.1f);
    EXPECT_EQ(AnimatorState(), "Closed");

    // Passing false skips the reset of the previous trigger, so both are now set. The closed gate
    // reacts to "Open" alone and "Close" stays pending for the next check.
    controller->SetTrigger("Open", false);  // "Close" stays set
    m_Animator->Update(0.1f);
    EXPECT_EQ(AnimatorState(), "Opening");
    controller->PlayState("Open");  // "Close" is reset too, so the gate stays open
    m_Animator->Update(0.1f);
    // The extra step gives a leftover "Close" one more chance to move the gate after the jump.
    m_Animator->Update(0.1f);
    EXPECT_EQ(AnimatorState(), "Open");
}

TEST_F(SandboxWorldObjectAnimationTest, ParametersAndWeightsReachTheAnimatorAndUnknownNamesAreReportedOnce) {
    AnimationController* controller = MakeController();
    Engine::ScopedLogCapture log;
    controller->SetFloat("Speed", 2.5f);
    controller->SetInt("Variant", 3);
    controller->SetBool("Locked", true);
    controller->SetLayerWeight(1, 0.25f);
    EXPECT_FLOAT_EQ(m_Animator->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(m_Animator->GetInteger("Variant"), 3);
    EXPECT_TRUE(m_Animator->GetBool("Locked"));
    EXPECT_FLOAT_EQ(m_Animator->GetLayerWeight(1), 0.25f);
    // Valid names must leave the log empty. Checking this before the misspelt calls makes the
    // later warnings attributable to those calls alone.
    EXPECT_TRUE(log->Entries().empty());

    controller->SetTrigger("Open");
    controller->SetTrigger("Opne");
    controller->SetTrigger("Opne");
    controller->SetFloat("Sped", 1.0f);
    EXPECT_EQ(controller->PreviousTrigger(), "Open") << "a missing trigger is not remembered";
    std::vector<std::string> warnings;
    for (const auto& entry : log->Entries()) warnings.push_back(entry.message);
    // Three bad calls give two warnings, since the repeated "Opne" is reported once. The assertion
    // also guards the two indexed reads below.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"Opne\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("\"Sped\""), std::string::npos) << warnings[1];

    controller->SetAnimatorEnabled(false);
    EXPECT_FALSE(m_Animator->enabled());
    controller->SetKeepAnimatorControllerStateOnDisable(true);
    EXPECT_TRUE(m_Animator->keepAnimatorStateOnDisable());
}

TEST_F(SandboxWorldObjectAnimationTest, WithoutAnAnimatorEveryOperationDoesNothing) {
    GameObject* node = GameObject::Create("Bare");
    auto* controller = node->AddComponent<AnimationController>();
    Engine::ScopedLogCapture log;
    // A null context is accepted here, as is the absent animator; neither may leave a log entry,
    // and no trigger is remembered because none was delivered.
    controller->Initialize(nullptr);
    controller->SetTrigger("Open");
    controller->SetFloat("Speed", 1.0f);
    controller->PlayState("Open");
    controller->ResetAllTriggers();
    EXPECT_EQ(controller->PreviousTrigger(), "");
    EXPECT_TRUE(controller->AnimationBehaviours().empty());
    EXPECT_TRUE(log->Entries().empty());
    controller->CleanUp();
}

TEST_F(SandboxWorldObjectAnimationTest, StateCallbacksAreRepublishedOnceEvenAfterReEnabling) {
    AnimationController* controller = MakeController();
    controller->Initialize(nullptr);
    EXPECT_EQ(controller->AnimationBehaviours().size(), 3u);
    Log heard;
    controller->AddOnAnimationEntered({this, [&heard](const std::string& id) { heard.push_back("enter " + id); }});
    controller->AddOnAnimationExited({this, [&heard](const std::string& id) { heard.push_back("exit " + id); }});
    controller->AddOnAnimationProgressionReached(
        {this, [&heard](const std::string& state, const std::string& id, float) {
             heard.push_back("progress " + state + " " + id);
         }});
    // Off and on again while initialised: the animator keeps its states, the subscriptions are renewed.
    controller->SetKeepAnimatorControllerStateOnDisable(true);
    controller->gameObject()->SetActive(false);
    controller->gameObject()->SetActive(true);
    m_Animator->Update(0.0f);
    // Drops whatever re-enabling and the zero-length step reported, so the comparison covers the
    // opening only.
    heard.clear();

    controller->SetTrigger("Open");
    m_Animator->Update(0.1f);
    m_Animator->Update(0.5f);
    // A subscription added twice by the re-enabling would show up here as doubled entries. The
    // order matters too: the new state is announced before the old one is left.
    EXPECT_EQ(heard, (Log{"enter OPENING", "exit CLOSED", "progress OPENING HALF_OPEN"}));

    controller->CleanUp();
    heard.clear();
    // One second is enough to finish the opening, so a listener that was still attached would hear
    // something.
    m_Animator->Update(1.0f);
    EXPECT_TRUE(heard.empty()) << "a cleaned-up controller forgets its listeners";
}

TEST_F(SandboxWorldObjectAnimationTest, OnlyTheBehaviourOfTheRunningStateHearsTheAnimation) {
    AnimationController* controller = MakeController();
    // S1 opens the gate and waits for "OPEN"; S2 waits for "OPENING", which S1 already saw.
    auto* first = Behaviour(controller);
    first->SetTriggerName("Open");
    first->SetEndOnStateEntered("OPEN");
    auto* second = Behaviour(controller);
    // The second state starts only when "OPEN" ends the first, by which time "OPENING" has passed.
    // It must wait for a fresh entry and not be satisfied by the earlier one.
    second->SetEndOnStateEntered("OPENING");
    MakeObject(controller, {first, second});
    EXPECT_EQ(StateId(), "S1");

    m_Animator->Update(0.1f);
    EXPECT_EQ(AnimatorState(), "Opening");
    EXPECT_EQ(StateId(), "S1") << "the second state's behaviour is not listening yet";
    m_Animator->Update(1.0f);
    EXPECT_EQ(AnimatorState(), "Open");
    EXPECT_EQ(StateId(), "S2");
    m_Animator->Update(0.1f);
    EXPECT_EQ(StateId(), "S2");

    // Playing the state again produces a new "OPENING" while S2 is current, and that ends S2.
    controller->PlayState("Opening");
    m_Animator->Update(0.1f);
    EXPECT_EQ(StateId(), "END");
}

TEST_F(SandboxWorldObjectAnimationTest, AProgressionPointTriggersItsBehavioursBeforeEndingTheState) {
    AnimationController* controller = MakeController();
    // The probe belongs to no state; it is reached only through the progression triggers
    // registered below.
    auto* probe = controller->gameObject()->AddComponent<TestTriggerProbe>();
    auto* behaviour = Behaviour(controller);
    behaviour->SetTriggerName("Open");
    behaviour->SetEndOnProgressionReached("HALF_OPEN");
    behaviour->AddCustomProgressionTrigger("HALF_OPEN", probe);
    // The same probe under a point that is not reached: if points were not told apart, the log
    // would hold two entries instead of one.
    behaviour->AddCustomProgressionTrigger("OTHER", probe);
    behaviour->SetFloatParameter("Speed", 2.0f);
    behaviour->SetIntParameter("Variant", 7);
    MakeObject(controller, {behaviour});
    Log seen;
    probe->onTrigger = [this, &seen] { seen.push_back("probe in " + StateId()); };
    // No animator step has run yet, so both values were written while S1 was being activated.
    EXPECT_FLOAT_EQ(m_Animator->GetFloat("Speed"), 2.0f);
    EXPECT_EQ(m_Animator->GetInteger("Variant"), 7);

    m_Animator->Update(0.1f);  // enters Opening
    // 0.3 s at speed 2 covers 0.6 s of animation, more than the 0.5 s step that reaches the same
    // point at the default speed of 1.
    m_Animator->Update(0.3f);  // at twice the speed: past half way
    // The probe reads the state while it is being triggered. Seeing S1 there and END afterwards
    // proves that the triggers run before the state ends.
    EXPECT_EQ(seen, (Log{"probe in S1"}));
    EXPECT_EQ(StateId(), "END");
}

TEST_F(SandboxWorldObjectAnimationTest, ARandomFloatIsDrawnWithinItsRangeOnEachTrigger) {
    AnimationController* controller = MakeController();
    auto* behaviour = Behaviour(controller);
    behaviour->SetTriggerOnActivate(false);
    behaviour->SetRandomFloatParameter("Speed", {0.5f, 0.75f});
    MakeObject(controller, {behaviour});
    // The default of 1 lies outside the range 0.5 to 0.75, so a draw made on activation could not
    // go unnoticed.
    EXPECT_FLOAT_EQ(m_Animator->GetFloat("Speed"), 1.0f) << "not triggered on activation";
    // One draw could land inside the range by luck; twenty make a wrong range likely to show. Both
    // bounds are allowed values.
    for (int i = 0; i < 20; ++i) {
        behaviour->TriggerBehavior();
        EXPECT_GE(m_Animator->GetFloat("Speed"), 0.5f);
        EXPECT_LE(m_Animator->GetFloat("Speed"), 0.75f);
    }
}

TEST_F(SandboxWorldObjectAnimationTest, ABehaviourWithoutControllerLogsAtEveryCall) {
    GameObject* node = GameObject::Create("Lonely");
    auto* behaviour = node->AddComponent<WorldObjectAnimationControllerBehaviour>();
    Engine::ScopedLogCapture log;
    behaviour->ActivateBehavior();
    behaviour->TriggerBehavior();
    behaviour->DeactivateBehavior();
    // Each of the three calls must log its own error, unlike unknown parameter names, which are
    // reported once.
    ASSERT_EQ(log->Entries().size(), 3u);
    for (const auto& entry : log->Entries()) {
        EXPECT_EQ(entry.type, Engine::LogType::Error);
        EXPECT_EQ(entry.message, WorldObjectAnimationControllerBehaviour::NO_CONTROLLER_ERROR);
    }
}

TEST_F(SandboxWorldObjectAnimationTest, TheAnimationArenasPartsRunToTheirEndsUnderTheScenesServices) {
    const Engine::ContentReport report = Engine::ContentCheck::CheckDocument("Scenes/SandboxAnimationArena");
    ASSERT_TRUE(report.ok()) << report.ToString();
    Engine::ScopedLogCapture log;
    // The fixture's service has to leave the locator before loading, so that the scene's objects
    // register with the scene's own service. The log capture is already open, so errors during
    // loading count as well.
    KOVA::Services::Locator::Clear();
    Engine::SceneManager::LoadScene("SandboxAnimationArena");
    auto stateOf = [](const char* name) {
        const auto* state = GameObject::Find(name)->GetComponent<WorldObject>()->Context()->CurrentState();
        return state != nullptr ? state->StateId : std::string();
    };
    Frames(90);  // 1.5 s: half way along the path, bent to its right (−z)
    const Engine::Transform* mover = GameObject::Find("Mover")->transform();
    EXPECT_LT(mover->position().z, -2.5f);
    EXPECT_EQ(stateOf("Gate"), "OPEN") << "the animator's open state ended the opening";
    EXPECT_NEAR(GameObject::Find("Ramp")->transform()->localScale().z, 1.5f, 1e-4f) << "lifted half way";

    // 90 + 150 = 240 frames, which at 60 frames a second makes the 4 s by which each part must
    // have reached its last state.
    Frames(150);  // 4 s in all
    EXPECT_EQ(stateOf("Mover"), "PARKED");
    EXPECT_NEAR(Engine::Vector3::Distance(mover->position(), {6, 0, 0}), 0.0f, 1e-4f);
    EXPECT_NEAR(Engine::Quaternion::Angle(mover->rotation(), Engine::Quaternion::Euler(0, 90, 0)), 0.0f, 0.1f);
    EXPECT_EQ(stateOf("Spinner"), "DONE");
    EXPECT_NEAR(GameObject::Find("Spinner")->transform()->eulerAngles().y, 180.0f, 0.1f);
    EXPECT_EQ(stateOf("Grower"), "DONE");
    const Engine::Vector3 grown = GameObject::Find("Grower")->transform()->localScale();
    EXPECT_NEAR(grown.x, 2.0f, 1e-4f);
    EXPECT_NEAR(grown.y, 2.0f, 1e-4f);
    // Warnings are tolerated; a single error from loading or running the scene fails the test and
    // prints its message.
    for (const auto& entry : log->Entries()) EXPECT_NE(entry.type, Engine::LogType::Error) << entry.message;
}

}  // namespace
