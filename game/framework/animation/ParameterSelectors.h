// State behaviours that set animator parameters when their state (or their
// sub-state machine) is entered: an integer from a shuffle bag over a range,
// a random float of a range, and a trigger picked from a list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/types/MinMax.h"

namespace KOVA::Animation {

/// Values come in cycles, each a random order of the whole range, and no
/// value is given twice in a row across the seam of two cycles. The bag
/// persists across entries.
class ParameterSelector : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override;

    virtual int GetNextValue();
    void RandomizeParameter(Engine::Animator& animator);
    /// Refills an empty bag; the refill never starts with `lastValue`.
    void TryRefillList(std::optional<int> lastValue);

    int CharacterName() const { return m_CharacterName; }
    void SetCharacterName(int name) { m_CharacterName = name; }
    const std::vector<int>& RemainingValues() const { return m_RemainingValues; }
    static void DescribeFields(Engine::FieldTable<ParameterSelector>& f);

private:
    bool m_IsSubStateMachine = false;
    std::string m_ParameterName;
    Tamsel::Types::MinMaxInt m_ParameterRange;
    bool m_SetAsFloat = false;
    std::vector<int> m_RemainingValues;  // run time: the bag
    int m_CharacterName = 0;             // the cast character (NONE); read and written by owners
};

class RandomFloatParameterSelector : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override;

    static void DescribeFields(Engine::FieldTable<RandomFloatParameterSelector>& f);

private:
    void Randomize(Engine::Animator& animator);

    bool m_IsSubStateMachine = false;
    std::string m_ParameterName;
    Tamsel::Types::MinMaxFloat m_ParameterRange;
};

class RandomAnimationSelector : public Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override;

    /// A name of m_TriggerNames drawn uniformly; empty for an empty list.
    virtual std::string GetRandomTrigger();
    static void DescribeFields(Engine::FieldTable<RandomAnimationSelector>& f);

private:
    void SetRandomTrigger(Engine::Animator& animator);

    std::vector<std::string> m_TriggerNames;
};

}  // namespace KOVA::Animation
