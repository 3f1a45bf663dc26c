/*
 * Runs one state of an AI driver's graph and hands over to the next. Initialize turns the listed
 * kinds into live behaviours and has to come before the first choice. Each update then either
 * steers through the derived state or lets EvaluateNextState weigh the candidates, draw one and
 * set its trigger through the driver. After CleanUp there is no driver to trigger, so a choice
 * ends in a logged error.
 */
#include "game/racing/mode/ai/AIBaseState.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/TypeRegistry.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/grid/GridObject.h"
#include "game/racing/mode/ai/AIAnimator.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

// An accuracy of 0.5 gives 3 - 1 = 2, so a steering change takes 0.4 seconds.
float AIBaseState::SteeringReactionTimeMultiplier() const {
    return m_SteeringAccuracy >= 0.0f ? 3.0f - 2.0f * std::min(m_SteeringAccuracy, 1.0f) : 3.0f;
}

float AIBaseState::SteeringReactionTime() const {
    return DEFAULT_STEERING_REACTION_TIME * SteeringReactionTimeMultiplier();
}

void AIBaseState::Initialize(Racing::VehicleComponent* vehicle, AIAnimator* context,
                             const std::vector<AIBaseState*>& otherStates, float aiDifficulty, float steeringAccuracy) {
    m_Vehicle = vehicle;
    m_Context = context;
    m_AIDifficulty = aiDifficulty;
    m_SteeringAccuracy = steeringAccuracy;
    m_RuntimeNextStates.clear();
    // Null entries and behaviours without a registered type cannot be matched by name and are
    // passed over. Each behaviour is tested once against the whole list, so a kind listed twice
    // does not double its chance.
    for (AIBaseState* other : otherStates) {
        const Engine::TypeInfo* type = other != nullptr ? Engine::TypeRegistry::Of(*other) : nullptr;
        if (type == nullptr) continue;
        // Listed by the registered name or by its last part.
        const auto listed = [type](const std::string& kind) {
            return kind == type->name() || kind == type->shortName();
        };
        if (std::any_of(m_NextStates.begin(), m_NextStates.end(), listed)) m_RuntimeNextStates.push_back(other);
    }
    m_NextStateWeights.clear();
    m_NextStateWeights.reserve(m_RuntimeNextStates.size());
    m_ActiveCount = 0;
}

void AIBaseState::CleanUp() {
    m_Vehicle = nullptr;
    m_Context = nullptr;
    m_RuntimeNextStates.clear();
    m_ActiveCount = 0;
}

// With a range of 1..4, a difficulty of 0.5 gives floor(0.5 × 4 + 1) = 3 and 0.9 gives floor(4.6)
// = 4. The + 1 lets Max be reached below full difficulty; exactly 1 would come out as Max + 1, so
// it is answered first.
int AIBaseState::ValuedWeight(float difficulty, const Types::MinMaxInt& range) {
    if (difficulty == 1.0f) return ALWAYS_STATE_WEIGHT;
    return static_cast<int>(
        std::floor(difficulty * static_cast<float>(range.Max - range.Min + 1) + static_cast<float>(range.Min)));
}

int AIBaseState::GetStateWeight() {
    return m_IsValuedBehaviour ? ValuedWeight(m_AIDifficulty, m_WeightRange) : m_StateWeight;
}

// Weights 2 and 3 give the draws 0..1 to the first entry and 2..4 to the second. An empty list
// yields null, which makes the caller repeat its own state.
AIBaseState* AIBaseState::PickWeighted(const std::vector<sStateWeights>& weights, int draw) {
    int sum = 0;
    for (const sStateWeights& entry : weights) {
        if (sum <= draw && draw < sum + entry.Weight) return entry.State;
        sum += entry.Weight;
    }
    return nullptr;
}

void AIBaseState::EvaluateNextState() {
    if (m_Context == nullptr) {
        Racing::TRDetamsel::LogError("AI",
                                     "[AIBaseState] Null ref caught in EvaluateNextState. This should not happen");
        return;
    }
    // The measures must be fresh before the weighing, because a candidate's GetStateWeight may
    // search them for its opponent.
    m_Context->CacheOpponentDistances();
    m_NextStateWeights.clear();
    int total = 0;
    bool always = false;
    for (AIBaseState* state : m_RuntimeNextStates) {
        const int weight = state->GetStateWeight();
        if (weight == ALWAYS_STATE_WEIGHT) {
            // The first such answer discards the ordinary weights gathered so far, and later
            // ordinary ones are skipped: 3, -1, 2, -1 leaves two entries of weight 1 and a total
            // of 2.
            if (!always) {
                m_NextStateWeights.clear();
                total = 0;
                always = true;
            }
            m_NextStateWeights.push_back({1, state});
            total += 1;
        } else if (!always && weight >= 1) {
            m_NextStateWeights.push_back({weight, state});
            total += weight;
        }
    }
    const int draw = total > 0 ? Engine::Random::Range(0, total) : 0;
    if (AIBaseState* next = PickWeighted(m_NextStateWeights, draw)) {
        m_Context->TriggerStateChange(next->StateTrigger());
        return;
    }
    const Racing::GridObject* owner = m_Vehicle != nullptr ? m_Vehicle->OwnerGridObject() : nullptr;
    Racing::TRDetamsel::LogWarningFormat("AI", "No next state found for {0}, default to repeating: {1}",
                                         owner != nullptr ? owner->ItemID() : std::string("null vehicle"),
                                         m_TriggerName);
    m_Context->TriggerStateChange(m_TriggerName);
}

void AIBaseState::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& /*stateInfo*/,
                               int /*layerIndex*/) {
    // When a state follows itself the count goes 1, 2, 1, so IsActive holds throughout; a plain
    // flag would be cleared by the late exit.
    ++m_ActiveCount;
    if (!m_TriggerName.empty()) animator.ResetTrigger(m_TriggerName);
}

void AIBaseState::OnStateUpdate(Engine::Animator& /*animator*/, const Engine::AnimatorStateInfo& stateInfo,
                                int /*layerIndex*/) {
    if (ShouldExitState() || stateInfo.normalizedTime >= 1.0f)
        EvaluateNextState();
    else
        UpdateSteering();
}

void AIBaseState::OnStateExit(Engine::Animator& /*animator*/, const Engine::AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {
    // An exit that arrives after the count was zeroed must not take it below 0, or the next entry
    // would not show as active.
    if (m_ActiveCount > 0) --m_ActiveCount;
}

void AIBaseState::DescribeFields(Engine::FieldTable<AIBaseState>& f) {
    f.Field("m_IsValuedBehaviour", &AIBaseState::m_IsValuedBehaviour);
    f.Field("m_StateWeight", &AIBaseState::m_StateWeight);
    f.Field("m_WeightRange", &AIBaseState::m_WeightRange);
    f.Field("m_TriggerName", &AIBaseState::m_TriggerName);
    f.Field("m_NextStates", &AIBaseState::m_NextStates);
}

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
