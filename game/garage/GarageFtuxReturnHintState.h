// FTUX_RETURN_HINT: after the introduction, the back button slides in with
// its idle hint and touches come back; the introduction counts as played
// from then on. Ends at once when the introduction was already played.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/garage/GarageState.h"

namespace Tamsel::Racing {

class GarageFtuxReturnHintState : public GarageState {
public:
    GarageFtuxReturnHintState() : GarageState(eGarageStateID::FTUX_RETURN_HINT) {}
    void StartState() override;
    static void DescribeFields(Engine::FieldTable<GarageFtuxReturnHintState>& /*f*/) {}
};

}  // namespace Tamsel::Racing
