// The ids of the stadium mode's states, each valued by its own name.
#pragma once

#include "framework/core/types/TypeSafeEnum.h"

namespace RXN {

class eMonsterTruckStadiumModeID final : public Tamsel::Types::TypeSafeEnumOf<eMonsterTruckStadiumModeID> {
public:
    TAMSEL_ENUM_VALUE(NONE);
    TAMSEL_ENUM_VALUE(INACTIVE);
    TAMSEL_ENUM_VALUE(INITIALIZE);
    TAMSEL_ENUM_VALUE(INTRO);
    TAMSEL_ENUM_VALUE(ONBOARDING_POPUP);
    TAMSEL_ENUM_VALUE(COUNTDOWN);
    TAMSEL_ENUM_VALUE(START);
    TAMSEL_ENUM_VALUE(PLAY);
    TAMSEL_ENUM_VALUE(PAUSE);
    TAMSEL_ENUM_VALUE(SLOW_DOWN);
    TAMSEL_ENUM_VALUE(OUTRO);
    TAMSEL_ENUM_VALUE(GAME_OVER);

private:
    TAMSEL_ENUM_CLASS(eMonsterTruckStadiumModeID);
};

}  // namespace RXN
