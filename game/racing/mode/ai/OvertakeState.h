// Overtake: a car in range that is no faster than the driven one is passed
// on the side that faces the driven car, unless that side lies within the
// side offset of the guardrail.
#pragma once

#include "game/racing/mode/ai/AIOpponentState.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine {

class OvertakeState : public AIOpponentState {
public:
    int GetStateWeight() override;
    void UpdateSteering() override;

    /// In range, and the opponent is not faster than the driven car.
    bool IsInOvertakePosition(const sOpponentDistances& entry) const;
    /// The width ratio to pass at: `opponent` ± `sideOffset`, toward the driven car's side.
    static float TargetWidthRatio(float opponent, float own, float sideOffset);

    static void DescribeFields(Engine::FieldTable<OvertakeState>& f);

    float m_WidthRatioSideOffset = 0.2f;
};

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine
