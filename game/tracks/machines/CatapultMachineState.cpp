/*
 * Runs the animated start first, then hands this step's flag to a catapult context; ending the
 * step leaves the flag as it is, until another catapult step or a caller sets it.
 */
#include "game/tracks/machines/CatapultMachineState.h"

#include "engine/content/FieldCodecs.h"
#include "game/tracks/machines/CatapultMachineContext.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

void CatapultMachineState::StartState() {
    AnimationTriggerMachineState::StartState();
    if (auto* context = dynamic_cast<CatapultMachineContext*>(Context()))
        context->SetCatapultActive(m_IsCatapultActiveInState);
}

void CatapultMachineState::DescribeFields(Engine::FieldTable<CatapultMachineState>& f) {
    f.Field("m_IsCatapultActiveInState", &CatapultMachineState::m_IsCatapultActiveInState);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
