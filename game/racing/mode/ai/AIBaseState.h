// The base of the AI state behaviours. A state steers the car while its
// graph plays it; when its time is up or its exit test holds, it weighs the
// states that may follow it (those of the graph whose kind it lists), picks
// one at random by weight and triggers it. A valued state's weight grows
// with the persona's difficulty; at a difficulty of exactly 1 it answers
// ALWAYS_STATE_WEIGHT, and then only such states take part, evenly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/types/MinMax.h"

namespace Tamsel::Racing {
class VehicleComponent;
}

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

class AIAnimator;

class AIBaseState : public Engine::StateMachineBehaviour {
public:
    static constexpr int ALWAYS_STATE_WEIGHT = -1;
    static constexpr float DEFAULT_STEERING_REACTION_TIME = 0.2f;

    /// One candidate of a choice.
    struct sStateWeights {
        int Weight = 0;
        AIBaseState* State = nullptr;
    };

    /// Seconds a steering change takes: 0.6 at accuracy 0 down to 0.2 at accuracy 1.
    virtual float SteeringReactionTime() const;
    /// Keeps the car, the driver and the difficulty; takes from `otherStates` (in graph order) the
    /// behaviours whose kind this state lists as next.
    virtual void Initialize(Racing::VehicleComponent* vehicle, AIAnimator* context,
                            const std::vector<AIBaseState*>& otherStates, float aiDifficulty, float steeringAccuracy);
    virtual void CleanUp();
    /// The state's weight: its fixed one, or for a valued state one that grows with the difficulty.
    virtual int GetStateWeight();
    /// Weighs the next states and triggers one; repeats this one when none has a weight.
    virtual void EvaluateNextState();
    virtual bool ShouldExitState() = 0;
    virtual void UpdateSteering() = 0;

    /// Entering resets this state's own trigger.
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    /// Time up or exit test: choose the next state; otherwise steer.
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    /// The factor of the reaction time: 3 - 2 × min(accuracy, 1), or 3 for a negative accuracy.
    float SteeringReactionTimeMultiplier() const;
    /// floor(difficulty × (Max - Min + 1) + Min) of the weight range; ALWAYS_STATE_WEIGHT at exactly 1.
    static int ValuedWeight(float difficulty, const Types::MinMaxInt& range);
    /// The first candidate whose share of the total holds `draw` (0 <= draw < total), or none.
    static AIBaseState* PickWeighted(const std::vector<sStateWeights>& weights, int draw);

    const std::string& StateTrigger() const { return m_TriggerName; }
    Racing::VehicleComponent* Vehicle() const { return m_Vehicle; }
    AIAnimator* Context() const { return m_Context; }
    float AIDifficulty() const { return m_AIDifficulty; }
    float SteeringAccuracy() const { return m_SteeringAccuracy; }
    const std::vector<AIBaseState*>& RuntimeNextStates() const { return m_RuntimeNextStates; }
    /// The graph plays this state now (a state chosen again enters before it leaves).
    bool IsActive() const { return m_ActiveCount > 0; }

    static void DescribeFields(Engine::FieldTable<AIBaseState>& f);

    bool m_IsValuedBehaviour = false;
    int m_StateWeight = 1;
    Types::MinMaxInt m_WeightRange{1, 1};
    std::string m_TriggerName;              // the trigger that leads into this state
    std::vector<std::string> m_NextStates;  // the kinds (registered type names) that may follow

protected:
    /// Shared by the states' OnStateExit: no longer the active one.
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    Racing::VehicleComponent* m_Vehicle = nullptr;
    AIAnimator* m_Context = nullptr;
    float m_AIDifficulty = 0.0f;      // the persona's difficulty, 0..1
    float m_SteeringAccuracy = 1.0f;  // 0..1
    std::vector<AIBaseState*> m_RuntimeNextStates;
    std::vector<sStateWeights> m_NextStateWeights;
    int m_ActiveCount = 0;  // entries not yet left
};

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
