// Block an opponent: the car moves onto the width ratio of the car in range
// furthest ahead of it and stays in its way, reacting half as fast as in
// the other states. The opponent just blocked is not picked again at once.
#pragma once

#include "game/racing/mode/ai/AIOpponentState.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

class BlockState : public AIOpponentState {
public:
    float SteeringReactionTime() const override { return 2.0f * AIBaseState::SteeringReactionTime(); }
    int GetStateWeight() override;
    void UpdateSteering() override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    static void DescribeFields(Engine::FieldTable<BlockState>& /*f*/) {}

    bool m_HasBlockedOpponent = false;
};

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
