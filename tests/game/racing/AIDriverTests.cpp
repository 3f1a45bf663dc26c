// The AI drivers' state rules: the weights and the weighted choice of the
// next state, the steering targets of the overtake, the guardrail tackle and
// the lane keeping, and the shipped personas running their graphs.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "game/racing/mode/AIManagerSettings.h"
#include "game/racing/mode/ai/AIAnimator.h"
#include "game/racing/mode/ai/AIBaseState.h"
#include "game/racing/mode/ai/DoNothingState.h"
#include "game/racing/mode/ai/OvertakeState.h"
#include "game/racing/mode/ai/TackleState.h"
#include "game/vehicles/TRVehicleBase.h"
#include "tests/game/racing/RaceTestScene.h"

namespace {

using namespace Tamsel::Racing;
using RaceTesting::ePlayerID;
using namespace Tamsel::Rallux::GameScene::AI::AIStateMachine;

/// A state with a fixed or a valued weight and no driving of its own.
class TestWeighedState : public AIBaseState {
public:
    // Never asks to leave, so in these tests the next state is chosen when EvaluateNextState is
    // called by hand.
    bool ShouldExitState() override { return false; }
    void UpdateSteering() override {}
    static void DescribeFields(Engine::FieldTable<TestWeighedState>& /*f*/) {}
};
// Adds no behaviour. Next states are listed by type name, so each candidate in a draw needs a
// registered type of its own.
class TestOtherWeighedState : public TestWeighedState {
public:
    static void DescribeFields(Engine::FieldTable<TestOtherWeighedState>& /*f*/) {}
};
class TestThirdWeighedState : public TestWeighedState {
public:
    static void DescribeFields(Engine::FieldTable<TestThirdWeighedState>& /*f*/) {}
};

// Supplies one driver with no state machine attached. The choice of a state is observed through
// the last trigger that the driver was given.
class AIDriverTest : public RaceTesting::RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        // These names are the ones Draws lists as next states, so they have to be registered
        // before any state is initialized.
        Engine::TypeRegistry::Register<TestWeighedState, AIBaseState>("Testing.TestWeighedState");
        Engine::TypeRegistry::Register<TestOtherWeighedState, TestWeighedState>("Testing.TestOtherWeighedState");
        Engine::TypeRegistry::Register<TestThirdWeighedState, TestWeighedState>("Testing.TestThirdWeighedState");
        driver = Engine::GameObject::Create("Driver")->AddComponent<AIAnimator>();
    }
    // The fixture owns the state and the returned pointer stays valid for the whole test. The
    // fixed weight counts for plain states; a valued one takes its weight from the range and the
    // difficulty.
    template <typename T>
    T* Candidate(const char* trigger, int weight, bool valued = false) {
        auto state = std::make_unique<T>();
        state->m_TriggerName = trigger;
        state->m_StateWeight = weight;
        state->m_IsValuedBehaviour = valued;
        state->m_WeightRange = {2, 5};
        // Taken before the move, which leaves `state` empty.
        T* raw = state.get();
        owned.push_back(std::move(state));
        return raw;
    }
    /// `from` chooses among the candidates; the triggers drawn, counted by name.
    std::map<std::string, int> Draws(TestWeighedState* from, const std::vector<AIBaseState*>& graph, float difficulty,
                                     int count) {
        // One name carries its namespace and two don't, so both spellings have to be resolved. The
        // list includes the type of `from` itself, which lets a state be followed by itself.
        from->m_NextStates = {"Testing.TestOtherWeighedState", "TestThirdWeighedState", "TestWeighedState"};
        // All states get the same graph and difficulty before the first draw, because the choice
        // compares the weights of the whole group.
        for (AIBaseState* state : graph) state->Initialize(nullptr, driver, graph, difficulty, 1.0f);
        std::map<std::string, int> drawn;
        for (int i = 0; i < count; ++i) {
            from->EvaluateNextState();
            // A trigger seen for the first time starts from a count of 0.
            ++drawn[driver->LastTrigger()];
        }
        return drawn;
    }
    VehicleComponent* CarAt(float widthRatio) {
        auto* node = Engine::GameObject::Create("Car");
        auto* car = node->AddComponent<VehicleComponent>();
        auto* follower = node->AddComponent<TRVehicleBase>();
        follower->SetVehicleComponent(car);
        follower->SetWidthRatio(widthRatio);
        return car;
    }

    AIAnimator* driver = nullptr;
    std::vector<std::unique_ptr<AIBaseState>> owned;
};

// Over the range 2 to 5, difficulty 0.3 gives 2.9 and 0.99 gives 4.97, expected as 3 and 5, so the
// result must not be cut down to 2 and 4. At exactly 1 the range no longer applies and the special
// weight takes over.
TEST_F(AIDriverTest, ValuedWeightsGrowWithTheDifficultyAndExactlyOneIsAlways) {
    const struct {
        float difficulty;
        int weight;
    } cases[] = {{0.0f, 2}, {0.3f, 3}, {0.99f, 5}, {1.0f, AIBaseState::ALWAYS_STATE_WEIGHT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        EXPECT_EQ(AIBaseState::ValuedWeight(c.difficulty, {2, 5}), c.weight);
    }
}

TEST_F(AIDriverTest, WeightsThreeAndOneDrawInProportionAndZeroNeverWins) {
    auto* from = Candidate<TestWeighedState>("From", 0);
    auto* three = Candidate<TestOtherWeighedState>("Three", 3);
    auto* one = Candidate<TestThirdWeighedState>("One", 1);
    const std::vector<AIBaseState*> graph{from, three, one};
    constexpr int kDraws = 4000;
    auto drawn = Draws(from, graph, 0.5f, kDraws);
    EXPECT_EQ(drawn["From"], 0) << "a weight of 0 never wins";
    // Of 4000 draws, 3000 and 1000 are expected. A split of 3050 to 950 scores 0.83 + 2.5 = 3.33
    // and passes; 3100 to 900 scores 3.33 + 10 = 13.33 and fails.
    const double expectedThree = kDraws * 0.75;
    const double expectedOne = kDraws * 0.25;
    const double chiSquare = (drawn["Three"] - expectedThree) * (drawn["Three"] - expectedThree) / expectedThree +
                             (drawn["One"] - expectedOne) * (drawn["One"] - expectedOne) / expectedOne;
    EXPECT_LT(chiSquare, 10.83) << "three chances in four (chi-square, one degree of freedom, p = 0.001); three "
                                << drawn["Three"] << ", one " << drawn["One"];
}

TEST_F(AIDriverTest, AtDifficultyOneOnlyTheValuedStatesTakePartEvenly) {
    auto* from = Candidate<TestWeighedState>("From", 50);  // fixed: left out once one state is always
    // The fixed weight of 0 has no effect on a valued state: at difficulty 1 both carry the always
    // weight and share the draws equally.
    auto* a = Candidate<TestOtherWeighedState>("A", 0, true);
    auto* b = Candidate<TestThirdWeighedState>("B", 0, true);
    const std::vector<AIBaseState*> graph{from, a, b};
    constexpr int kDraws = 2000;
    auto drawn = Draws(from, graph, 1.0f, kDraws);
    EXPECT_EQ(drawn["From"], 0);
    const double expected = kDraws / 2.0;
    // With 1000 expected for each, a deviation of 70 scores 9.8 and passes, while 80 scores 12.8
    // and fails.
    const double chiSquare = (drawn["A"] - expected) * (drawn["A"] - expected) / expected +
                             (drawn["B"] - expected) * (drawn["B"] - expected) / expected;
    EXPECT_LT(chiSquare, 10.83) << "A " << drawn["A"] << ", B " << drawn["B"];
}

TEST_F(AIDriverTest, WithNoWeightTheStateRepeatsItself) {
    auto* from = Candidate<TestWeighedState>("From", 0);
    // A negative weight must count as no chance at all, without being subtracted from the others.
    // With nothing to choose from, the outcome isn't random and three draws are enough.
    auto* other = Candidate<TestOtherWeighedState>("Other", -4);
    auto drawn = Draws(from, {from, other}, 0.5f, 3);
    EXPECT_EQ(drawn["From"], 3);
}

// The target is the opponent's width plus or minus the offset of 0.2, on the side where the AI car
// already is. For 0.9 and 0.95 that would be 1.1, beyond the road's edge at 1, so the other side
// is taken: 0.9 - 0.2 = 0.7.
TEST_F(AIDriverTest, OvertakePassesOnTheSideFacingTheCarUnlessThatSideIsAtTheGuardrail) {
    const struct {
        float opponent, own, target;
    } cases[] = {
        {0.9f, 0.5f, 0.7f},                           // ahead on the right of the AI car: passed on its left
        {-0.9f, -0.5f, -0.7f},                        // mirrored
        {0.0f, 0.5f, 0.2f},                           // the AI car on its right: passed on the right
        {0.0f, -0.5f, -0.2f},   {0.9f, 0.95f, 0.7f},  // its right side is within the offset of the guardrail
        {-0.9f, -0.95f, -0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.opponent << " " << c.own);
        EXPECT_NEAR(OvertakeState::TargetWidthRatio(c.opponent, c.own, 0.2f), c.target, 1e-5f);
    }
}

// The cars at 0.9 and 0.96 lie on either side of the limit for being pinned. The left neighbour is
// passed first and the right one second, and either may be null.
TEST_F(AIDriverTest, GuardrailTackleTakesOnlyACarPinnedAgainstTheGuardrail) {
    TackleGuardrailState tackle;
    VehicleComponent* near = CarAt(-0.9f);
    VehicleComponent* pinned = CarAt(-0.96f);
    VehicleComponent* right = CarAt(0.97f);
    EXPECT_EQ(tackle.ChooseLeftOrRight(near, nullptr), nullptr);
    EXPECT_EQ(tackle.ChooseLeftOrRight(pinned, nullptr), pinned);
    // The left car isn't close enough to the guardrail, so the choice moves on to the right one.
    EXPECT_EQ(tackle.ChooseLeftOrRight(near, right), right);
    TackleState plain;
    // The plain tackle accepts the very car that the guardrail version refused, so the limit
    // belongs to the derived rule.
    EXPECT_EQ(plain.ChooseLeftOrRight(near, nullptr), near);
    EXPECT_EQ(plain.ChooseLeftOrRight(nullptr, nullptr), nullptr);
}

TEST_F(AIDriverTest, LaneKeepingHoldsTheWidthWithinTheAccuracysMargin) {
    // The better the accuracy, the narrower the band: full accuracy pulls 0.95 in to 0.65, none
    // allows up to 0.9 on either side. A width already inside the band, such as 0.3, is returned
    // unchanged.
    EXPECT_FLOAT_EQ(DoNothingState::TargetWidthRatio(0.95f, 1.0f), 0.65f);
    EXPECT_FLOAT_EQ(DoNothingState::TargetWidthRatio(-0.95f, 0.0f), -0.9f);
    EXPECT_FLOAT_EQ(DoNothingState::TargetWidthRatio(0.3f, 0.5f), 0.3f);
    DoNothingState state;
    state.Initialize(nullptr, driver, {}, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(state.SteeringReactionTime(), 0.2f);
    state.Initialize(nullptr, driver, {}, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(state.SteeringReactionTime(), 0.6f);
    // Below zero the last argument acts like zero, so the reaction time never grows beyond 0.6 s
    // here.
    state.Initialize(nullptr, driver, {}, 0.0f, -1.0f);
    EXPECT_FLOAT_EQ(state.SteeringReactionTime(), 0.6f);
}

// Runs the shipped data and not hand-made states, so a change to the settings asset or its graphs
// can fail this test without any change in code.
TEST_F(AIDriverTest, ShippedPersonasUseEveryStateAndKeepTheirLaneWithNoOneAround) {
    auto settings = Engine::Content::LoadAsset<AIManagerSettings>(AIManagerSettings::RESOURCE_PATH);
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->m_AIPersonas.size(), 3u);
    for (const AIPersonaTemplate& persona : settings->m_AIPersonas) {
        SCOPED_TRACE(persona.m_Name);
        ASSERT_NE(persona.StateGraph(), nullptr);
        auto* node = Engine::GameObject::Create("Driver");
        auto* animator = node->AddComponent<Engine::Animator>();
        // The controller goes in before the driver is initialized, because the driver's states
        // come from the persona's graph.
        animator->setRuntimeAnimatorController(persona.StateGraph());
        auto* personaDriver = node->AddComponent<AIAnimator>();
        personaDriver->SetAnimator(animator);
        personaDriver->Initialize(nullptr, 0.5f, 1.0f);
        EXPECT_EQ(personaDriver->States().size(), 9u);
        for (AIBaseState* state : personaDriver->States())
            EXPECT_EQ(state->RuntimeNextStates().size(), 9u) << state->StateTrigger();
        // With no other car, no pickup and no power-up, only keeping the lane weighs anything.
        for (int i = 0; i < 40; ++i) animator->Update(0.1f);
        ASSERT_NE(personaDriver->CurrentState(), nullptr);
        EXPECT_EQ(personaDriver->CurrentState()->StateTrigger(), "Drive");
        // After 4 s of updates the last trigger can be "Drive" only if a choice was made and fell
        // on the lane keeping.
        EXPECT_EQ(personaDriver->LastTrigger(), "Drive") << "the lane keeping chose itself again";
        // A trigger that stayed set could fire the same transition again on a later update.
        EXPECT_FALSE(animator->GetBool("Drive")) << "entering a state resets its own trigger";
        personaDriver->CleanUp();
    }
}

}  // namespace
