// The catapult piece's machine: it cycles through its timed steps and hands
// each step the catapult arm to arm or disarm.
#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/framework/states/MachineContext.h"
#include "game/tracks/machines/CatapultCollider.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

/// The machine of a catapult piece.
class CatapultMachineContext : public MachineContext {
public:
    /// Arms or disarms the catapult, when there is one.
    void SetCatapultActive(bool active);
    CatapultCollider* Catapult() const { return m_Catapult.get(); }
    void SetCatapult(CatapultCollider* catapult) { m_Catapult = catapult; }

    static void DescribeFields(Engine::FieldTable<CatapultMachineContext>& f);

private:
    Engine::Ref<CatapultCollider> m_Catapult;
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces
