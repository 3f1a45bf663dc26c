/*
 * Picks a slower or equally fast opponent in GetStateWeight and keeps it in m_OpponentVehicle,
 * which also decides whether the state has any weight. UpdateSteering then aims beside that car.
 */
#include "game/racing/mode/ai/OvertakeState.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

bool OvertakeState::IsInOvertakePosition(const sOpponentDistances& entry) const {
    return IsInRange(entry) && m_Vehicle != nullptr && entry.OtherVehicle != nullptr &&
           !(entry.OtherVehicle->CurrentVelocity() > m_Vehicle->CurrentVelocity());
}

int OvertakeState::GetStateWeight() {
    Racing::VehicleComponent* current = m_OpponentVehicle;
    Racing::VehicleComponent* found = FindOpponent(
        [&](const sOpponentDistances& a, const sOpponentDistances& b) {
            // The current opponent ranks before other cars, so weighing again favours staying with
            // it over switching in mid-pass.
            if (current != nullptr && (a.OtherVehicle == current) != (b.OtherVehicle == current))
                return a.OtherVehicle == current;
            return IsInOvertakePosition(a) && !IsInOvertakePosition(b);
        },
        [&](const sOpponentDistances& entry) { return IsInOvertakePosition(entry); });
    m_OpponentVehicle = found;
    return found != nullptr ? AIBaseState::GetStateWeight() : 0;
}

float OvertakeState::TargetWidthRatio(float opponent, float own, float sideOffset) {
    const float k = sideOffset;
    // With offset 0.2, an opponent at 0.3 and the own car at 0.5 give 0.5. An opponent at 0.9 with
    // the own car at 0.95 leaves no room outside, so the target is 0.7 on the inner side. Equal
    // ratios pass on the lower side unless the opponent is below -0.8.
    if ((opponent < own && opponent <= 1.0f - k) || (opponent >= own && opponent < -(1.0f - k))) return opponent + k;
    return opponent - k;
}

void OvertakeState::UpdateSteering() {
    float opponent = 0.0f;
    float own = 0.0f;
    if (!WidthRatios(opponent, own)) return;
    Engine::Vector3 point;
    if (AIAnimator::GetLookAt(*m_Vehicle->VehicleBase(), 1.0f, TargetWidthRatio(opponent, own, m_WidthRatioSideOffset),
                              point))
        AIAnimator::SteerTowardsTarget(m_Vehicle, point, SteeringReactionTime());
}

void OvertakeState::DescribeFields(Engine::FieldTable<OvertakeState>& f) {
    f.Field("m_WidthRatioSideOffset", &OvertakeState::m_WidthRatioSideOffset);
}

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
