// Keep the lane: the car holds the width ratio it entered with (kept off
// the guardrails by a margin that narrows with the steering accuracy) and
// steers toward a point a little ahead on its path at that ratio.
#pragma once

#include "game/racing/mode/ai/AIBaseState.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

class DoNothingState : public AIBaseState {
public:
    /// The largest |width ratio| kept: 0.9 at accuracy 0 to 0.65 at accuracy 1.
    static constexpr Types::MinMaxFloat GUARDRAIL_MARGIN_RATIO{0.9f, 0.65f};
    static constexpr float LOOK_AHEAD_DISTANCE = 3.0f;

    bool ShouldExitState() override { return false; }
    void UpdateSteering() override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    /// The width ratio held: the car's, clamped to the accuracy's margin.
    static float TargetWidthRatio(float currentWidthRatio, float steeringAccuracy);
    float TargetWidthRatioNow() const { return m_TargetWidthRatio; }

    static void DescribeFields(Engine::FieldTable<DoNothingState>& /*f*/) {}

private:
    float m_TargetWidthRatio = 0.0f;
};

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
