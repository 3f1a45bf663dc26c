// A step of the catapult's cycle: it plays its animation and sound and arms
// the catapult for the step's length, or disarms it.
#pragma once

#include "game/tracks/machines/AnimationTriggerMachineState.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

/// A state of a catapult machine: the catapult is armed or disarmed while it lasts.
class CatapultMachineState : public AnimationTriggerMachineState {
public:
    /// The animated start, then the catapult armed as the state says (under a catapult machine only).
    void StartState() override;

    bool IsCatapultActiveInState() const { return m_IsCatapultActiveInState; }
    void SetIsCatapultActiveInState(bool active) { m_IsCatapultActiveInState = active; }

    static void DescribeFields(Engine::FieldTable<CatapultMachineState>& f);

private:
    bool m_IsCatapultActiveInState = false;
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces
