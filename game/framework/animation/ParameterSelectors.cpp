/*
 * Writes random values into animator parameters on entry to a state or a sub-state machine.
 * ParameterSelector draws from m_RemainingValues, a shuffled list that is used up from the front
 * and refilled when empty; the other two selectors draw afresh each time. For the two range
 * selectors, m_IsSubStateMachine decides which entry callback does the work.
 * RandomAnimationSelector has no such flag and answers both.
 */
#include "game/framework/animation/ParameterSelectors.h"

#include <algorithm>
#include <cstdint>
#include "engine/content/FieldTable.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/extensions/IListExtensions.h"

namespace KOVA::Animation {

namespace {

constexpr const char* kParameterSelectorSubMachineError =
    "[ParameterSelector] This object is a state machine, should have m_IsSubStateMachine checked offline!";

/// Logs the misplaced selector's error once and marks it as sitting on a sub-state machine.
void MarkParameterSelectorSubMachine(bool& isSubStateMachine, const Engine::Animator& animator) {
    // The flag is set right after, so a selector logs this at most once until the flag is cleared
    // again.
    if (!isSubStateMachine) Engine::Debug::LogError(kParameterSelectorSubMachineError, animator.gameObject());
    isSubStateMachine = true;
}

}  // namespace

// ---- shuffle bag -------------------------------------------------------------------------------------------

void ParameterSelector::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& /*stateInfo*/,
                                     int /*layerIndex*/) {
    // With the flag set, only entering the machine draws a value, and entries to single states
    // leave the parameter and the bag alone.
    if (!m_IsSubStateMachine) RandomizeParameter(animator);
}

void ParameterSelector::OnStateMachineEnter(Engine::Animator& animator, int /*stateMachinePathHash*/) {
    MarkParameterSelectorSubMachine(m_IsSubStateMachine, animator);
    RandomizeParameter(animator);
}

void ParameterSelector::RandomizeParameter(Engine::Animator& animator) {
    const int value = GetNextValue();
    if (m_SetAsFloat)
        animator.SetFloat(m_ParameterName, static_cast<float>(value));
    else
        animator.SetInteger(m_ParameterName, value);
}

int ParameterSelector::GetNextValue() {
    // Fills the bag on the first call, when there is no last value to avoid. Later calls find it
    // filled already by the refill below.
    TryRefillList(std::nullopt);
    const int value = m_RemainingValues.front();
    m_RemainingValues.erase(m_RemainingValues.begin());
    // Refilling as soon as the bag runs out, while the value just taken is still known, is what
    // lets TryRefillList keep it from coming first in the next cycle.
    TryRefillList(value);
    return value;
}

void ParameterSelector::TryRefillList(std::optional<int> lastValue) {
    if (!m_RemainingValues.empty()) return;
    // The ends may be given in either order. Since high is never below low, a refill yields at
    // least one value, which GetNextValue relies on when it takes the front.
    const int low = std::min(m_ParameterRange.Min, m_ParameterRange.Max);
    const int high = std::max(m_ParameterRange.Min, m_ParameterRange.Max);
    m_RemainingValues.reserve(static_cast<std::size_t>(static_cast<std::int64_t>(high) - low + 1));
    // The 64-bit counter lets the loop end when high is the largest int; an int counter would
    // overflow there. The size above is computed in 64 bits for the same reason.
    for (std::int64_t value = low; value <= high; ++value) m_RemainingValues.push_back(static_cast<int>(value));
    // A generator of its own, seeded with a 32-bit draw of the engine's
    // source (an int range over the whole int span would overflow).
    Engine::RandomGenerator generator(Engine::Random::Generator().NextUInt());
    Tamsel::Extensions::IListExtensions::Shuffle(m_RemainingValues, generator);
    // A range of one value has to repeat, so it is left out of this check.
    if (lastValue && m_RemainingValues.size() >= 2 && m_RemainingValues.front() == *lastValue) {
        m_RemainingValues.erase(m_RemainingValues.begin());
        const int count = static_cast<int>(m_RemainingValues.size());
        // The repeated value moves to a random place other than the front. For the range 1 to 3
        // with last value 3, a shuffle of 3, 1, 2 becomes 1, 2; the place is then 1 or 2, giving
        // 1, 3, 2 or 1, 2, 3.
        const int at = Engine::Random::Range(1, count + 1);
        m_RemainingValues.insert(m_RemainingValues.begin() + at, *lastValue);
    }
}

void ParameterSelector::DescribeFields(Engine::FieldTable<ParameterSelector>& f) {
    f.Field("m_IsSubStateMachine", &ParameterSelector::m_IsSubStateMachine);
    f.Field("m_ParameterName", &ParameterSelector::m_ParameterName);
    // The range is written as [min, max].
    f.Property(
        "m_ParameterRange",
        [](const ParameterSelector& p) { return Engine::Vector2Int(p.m_ParameterRange.Min, p.m_ParameterRange.Max); },
        [](ParameterSelector& p, Engine::Vector2Int range) {
            // Values already in the bag stay there, so a new range takes effect at the next
            // refill.
            p.m_ParameterRange = {range.x, range.y};
        });
    f.Field("m_SetAsFloat", &ParameterSelector::m_SetAsFloat);
    f.Field("m_CharacterName", &ParameterSelector::m_CharacterName);
}

// ---- random float ------------------------------------------------------------------------------------------

void RandomFloatParameterSelector::OnStateEnter(Engine::Animator& animator,
                                                const Engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    if (!m_IsSubStateMachine) Randomize(animator);
}

void RandomFloatParameterSelector::OnStateMachineEnter(Engine::Animator& animator, int /*stateMachinePathHash*/) {
    MarkParameterSelectorSubMachine(m_IsSubStateMachine, animator);
    Randomize(animator);
}

void RandomFloatParameterSelector::Randomize(Engine::Animator& animator) {
    animator.SetFloat(m_ParameterName, m_ParameterRange.GetRandomValue());
}

void RandomFloatParameterSelector::DescribeFields(Engine::FieldTable<RandomFloatParameterSelector>& f) {
    f.Field("m_IsSubStateMachine", &RandomFloatParameterSelector::m_IsSubStateMachine);
    f.Field("m_ParameterName", &RandomFloatParameterSelector::m_ParameterName);
    f.Property(
        "m_ParameterRange",
        [](const RandomFloatParameterSelector& p) {
            return Engine::Vector2(p.m_ParameterRange.Min, p.m_ParameterRange.Max);
        },
        [](RandomFloatParameterSelector& p, Engine::Vector2 range) {
            p.m_ParameterRange = {range.x, range.y};
        });
}

// ---- random trigger ----------------------------------------------------------------------------------------

void RandomAnimationSelector::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& /*stateInfo*/,
                                           int /*layerIndex*/) {
    SetRandomTrigger(animator);
}

void RandomAnimationSelector::OnStateMachineEnter(Engine::Animator& animator, int /*stateMachinePathHash*/) {
    SetRandomTrigger(animator);
}

std::string RandomAnimationSelector::GetRandomTrigger() {
    return Tamsel::Extensions::IListExtensions::GetRandom(m_TriggerNames);
}

void RandomAnimationSelector::SetRandomTrigger(Engine::Animator& animator) {
    // The list is checked here rather than in GetRandomTrigger, so an override of that method is
    // not asked either while the list is empty.
    if (m_TriggerNames.empty()) return;
    animator.SetTrigger(GetRandomTrigger());
}

void RandomAnimationSelector::DescribeFields(Engine::FieldTable<RandomAnimationSelector>& f) {
    f.Field("m_TriggerNames", &RandomAnimationSelector::m_TriggerNames);
}

}  // namespace KOVA::Animation
