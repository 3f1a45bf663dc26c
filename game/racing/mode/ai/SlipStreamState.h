// Follow an opponent's slipstream: the car in range most nearly in line
// with the driven one is followed until the slipstream charge completes,
// which chooses the next state at once.
#pragma once

#include "game/racing/mode/ai/AIOpponentState.h"

namespace Tamsel::Racing {
class SlipStreamHandler;
}

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

class SlipStreamState : public AIOpponentState {
public:
    int GetStateWeight() override;
    void UpdateSteering() override;
    void CleanUp() override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    /// The car's slipstream charge completed.
    void OnSlipStreamCharged();

    static void DescribeFields(Engine::FieldTable<SlipStreamState>& /*f*/) {}

private:
    void StopListening();

    Engine::Ref<Racing::SlipStreamHandler> m_ListenedSlipStream;
};

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
