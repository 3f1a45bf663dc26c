/*
 * Picks a car in range while being weighed, then steers onto its line to block it. Entering marks
 * that car as blocked, and the next weighing reads and clears the mark, so the car is passed over
 * once.
 */
#include "game/racing/mode/ai/BlockState.h"

#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

int BlockState::GetStateWeight() {
    Racing::VehicleComponent* previous = m_OpponentVehicle;
    const bool justBlocked = m_HasBlockedOpponent;
    Racing::VehicleComponent* found =
        FindOpponentInRange([&](const sOpponentDistances& a, const sOpponentDistances& b) {
            // With the previous car at 4 and others at 2 and 8, a range of -6..6 orders them 2, 4,
            // 8 and the car at 2 is chosen.
            if (justBlocked && (a.OtherVehicle == previous) != (b.OtherVehicle == previous))
                return b.OtherVehicle == previous;  // the opponent just blocked goes last
            return a.TrackDistance > b.TrackDistance;
        });
    m_HasBlockedOpponent = false;
    if (found == nullptr || (justBlocked && found == previous)) {
        m_OpponentVehicle = nullptr;
        return 0;
    }
    m_OpponentVehicle = found;
    return AIBaseState::GetStateWeight();
}

void BlockState::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    AIOpponentState::OnStateEnter(animator, stateInfo, layerIndex);
    m_HasBlockedOpponent = true;
}

void BlockState::UpdateSteering() {
    float opponent = 0.0f;
    float own = 0.0f;
    // Success also guarantees that the driven car and its follower exist, which the dereference
    // below relies on.
    if (!WidthRatios(opponent, own)) return;
    Engine::Vector3 point;
    if (AIAnimator::GetLookAt(*m_Vehicle->VehicleBase(), 1.0f, opponent, point))
        AIAnimator::SteerTowardsTarget(m_Vehicle, point, SteeringReactionTime());
}

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
