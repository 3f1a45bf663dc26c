// Tackle an opponent: of the nearest cars in range on the left and on the
// right, one is picked (at random when both are there) and the car turns
// into it at its full rotation speed. The guardrail variant only takes a car
// pinned against a guardrail.
#pragma once

#include "game/racing/mode/ai/AIOpponentState.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

class TackleState : public AIOpponentState {
public:
    int GetStateWeight() override;
    void UpdateSteering() override {}
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    /// The opponent of the two candidates (either may be none).
    virtual Racing::VehicleComponent* ChooseLeftOrRight(Racing::VehicleComponent* left,
                                                        Racing::VehicleComponent* right);

    static void DescribeFields(Engine::FieldTable<TackleState>& f);

    Types::MinMaxFloat m_BlockingRange{-1.0f, 1.0f};
};

class TackleGuardrailState : public TackleState {
public:
    /// The left candidate at -0.95 or less, else the right one at 0.95 or more, else none.
    Racing::VehicleComponent* ChooseLeftOrRight(Racing::VehicleComponent* left,
                                                Racing::VehicleComponent* right) override;
    /// Whether a car at that width ratio is pinned against its side's guardrail.
    static bool IsOnLeftGuardrail(float widthRatio) { return widthRatio <= -0.95f; }
    static bool IsOnRightGuardrail(float widthRatio) { return widthRatio >= 0.95f; }

    static void DescribeFields(Engine::FieldTable<TackleGuardrailState>& /*f*/) {}
};

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
