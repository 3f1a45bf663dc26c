/*
 * Looks for one candidate on either side of the car, lets ChooseLeftOrRight settle on one or none,
 * and on entry sets a full-speed turn toward it. The turn is set once, as the state does nothing
 * in its steering update. The guardrail variant replaces just the choice.
 */
#include "game/racing/mode/ai/TackleState.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

int TackleState::GetStateWeight() {
    if (m_Context == nullptr) return 0;
    auto sortBySide = [&](bool leftFirst) {
        // leftFirst is captured by value because the returned comparison outlives the call that
        // received it; a reference would dangle.
        return [&, leftFirst](const sOpponentDistances& a, const sOpponentDistances& b) {
            // A width distance of 0 counts as the right side.
            const bool aLeft = a.WidthDistance < 0.0f;
            const bool bLeft = b.WidthDistance < 0.0f;
            // The side decides first, then being within the blocking range, then the smaller
            // sideways distance. Thus a car inside the range at 0.5 ranks before one outside it at
            // 0.2 on the same side.
            if (aLeft != bLeft) return leftFirst ? aLeft : bLeft;
            const bool aBlocking = a.IsWithinTrackDistance(m_BlockingRange);
            const bool bBlocking = b.IsWithinTrackDistance(m_BlockingRange);
            if (aBlocking != bBlocking) return aBlocking;
            return std::abs(a.WidthDistance) < std::abs(b.WidthDistance);
        };
    };
    // The filter does not look at the side, so with cars on one side alone both searches can yield
    // the same car.
    auto inRange = [&](const sOpponentDistances& entry) { return IsInRange(entry); };
    Racing::VehicleComponent* left = m_Context->GetSortedTarget(sortBySide(true), inRange);
    Racing::VehicleComponent* right = m_Context->GetSortedTarget(sortBySide(false), inRange);
    m_OpponentVehicle = ChooseLeftOrRight(left, right);
    return m_OpponentVehicle != nullptr ? AIBaseState::GetStateWeight() : 0;
}

Racing::VehicleComponent* TackleState::ChooseLeftOrRight(Racing::VehicleComponent* left,
                                                         Racing::VehicleComponent* right) {
    if (left != nullptr && right != nullptr) return Engine::Random::value() > 0.5f ? left : right;
    return left != nullptr ? left : right;
}

void TackleState::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    AIOpponentState::OnStateEnter(animator, stateInfo, layerIndex);
    float opponent = 0.0f;
    float own = 0.0f;
    // Without both ratios the rotation target is left as it was. The unchecked use of m_Vehicle
    // below relies on this test.
    if (!WidthRatios(opponent, own)) return;
    Racing::TRVehicleBase* follower = m_Vehicle->VehicleBase();
    const float full = follower->MaxRotationSpeedABS();
    // With the opponent at -0.1 and the own car at 0.4 the turn is negative; equal ratios turn
    // positive.
    follower->SetRotationSpeedTarget(opponent < own ? -full : full);
}

void TackleState::DescribeFields(Engine::FieldTable<TackleState>& f) {
    f.Field("m_BlockingRange", &TackleState::m_BlockingRange);
}

Racing::VehicleComponent* TackleGuardrailState::ChooseLeftOrRight(Racing::VehicleComponent* left,
                                                                  Racing::VehicleComponent* right) {
    auto widthOf = [](const Racing::VehicleComponent* car) {
        // A missing car or vehicle base reads as 0, the middle of the road, which neither
        // guardrail test accepts.
        return car != nullptr && car->VehicleBase() != nullptr ? car->VehicleBase()->CurrentWidthRatio() : 0.0f;
    };
    // When both candidates are pinned, the left one wins. Returning none makes the state weigh 0.
    if (left != nullptr && IsOnLeftGuardrail(widthOf(left))) return left;
    if (right != nullptr && IsOnRightGuardrail(widthOf(right))) return right;
    return nullptr;
}

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
