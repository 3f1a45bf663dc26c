/*
 * Steers at the position of the opponent chosen in GetStateWeight, while listening for the end of
 * the car's slipstream charge. The listener is added on entry and removed when the state is left
 * or cleaned up, and the charge event triggers the choice of the next state.
 */
#include "game/racing/mode/ai/SlipStreamState.h"

#include <cmath>

#include "engine/Transform.h"
#include "game/vehicles/SlipStreamHandler.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

int SlipStreamState::GetStateWeight() {
    m_OpponentVehicle = FindOpponentInRange([](const sOpponentDistances& a, const sOpponentDistances& b) {
        // The sign is dropped because either side counts alike: a car at -0.1 ranks before one at
        // 0.3.
        return std::abs(a.WidthDistance) < std::abs(b.WidthDistance);
    });
    Racing::VehicleComponent* found = m_OpponentVehicle;
    return found != nullptr ? AIBaseState::GetStateWeight() : 0;
}

void SlipStreamState::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                   int layerIndex) {
    AIOpponentState::OnStateEnter(animator, stateInfo, layerIndex);
    StopListening();  // added once, also when chosen again
    if (Racing::SlipStreamHandler* slipStream = m_Vehicle != nullptr ? m_Vehicle->GetSlipStreamHandler() : nullptr) {
        slipStream->OnSlipStreamCharged().Add({this, &SlipStreamState::OnSlipStreamCharged});
        // The handler is remembered so that StopListening removes the callback from the same
        // object it was added to, even if the car has another handler by then.
        m_ListenedSlipStream = slipStream;
    }
}

void SlipStreamState::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                  int layerIndex) {
    AIOpponentState::OnStateExit(animator, stateInfo, layerIndex);
    if (!IsActive()) StopListening();  // a slipstream chosen again keeps listening
}

void SlipStreamState::CleanUp() {
    // The callback holds a pointer to this state, so it is taken off before the rest is cleaned
    // up.
    StopListening();
    AIOpponentState::CleanUp();
}

void SlipStreamState::StopListening() {
    if (Racing::SlipStreamHandler* slipStream = m_ListenedSlipStream.get())
        slipStream->OnSlipStreamCharged().Remove({this, &SlipStreamState::OnSlipStreamCharged});
    m_ListenedSlipStream = nullptr;
}

void SlipStreamState::OnSlipStreamCharged() {
    // A charge that completes without an opponent does not trigger a new choice.
    if (m_OpponentVehicle != nullptr) EvaluateNextState();
}

void SlipStreamState::UpdateSteering() {
    const Racing::TRVehicleBase* other = m_OpponentVehicle != nullptr ? m_OpponentVehicle->VehicleBase() : nullptr;
    if (other != nullptr)
        AIAnimator::SteerTowardsTarget(m_Vehicle, other->transform()->position(), SteeringReactionTime());
}

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
