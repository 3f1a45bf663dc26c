/*
 * Passes the armed flag from the catapult's machine to its collider, where CanTrigger reads it;
 * with no collider set the call does nothing.
 */
#include "game/tracks/machines/CatapultMachineContext.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

void CatapultMachineContext::SetCatapultActive(bool active) {
    if (CatapultCollider* catapult = m_Catapult.get()) catapult->SetIsCatapultActive(active);
}

void CatapultMachineContext::DescribeFields(Engine::FieldTable<CatapultMachineContext>& f) {
    f.Field("m_Catapult", &CatapultMachineContext::m_Catapult);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
