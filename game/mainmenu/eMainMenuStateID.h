// The main menu's states, in declaration order; their strings are the state ids.
#pragma once

#include "framework/core/types/TypeSafeEnum.h"

namespace Tamsel::Racing {

// Gives each step of the main menu a typed value, from INITIALIZATION through the FTUX steps and
// the regular ones to IDLE. Order and spelling both carry meaning here, so moving or renaming a
// line changes the state's position or its id.
class eMainMenuStateID final : public Types::TypeSafeEnumOf<eMainMenuStateID> {
public:
    TAMSEL_ENUM_VALUE(INITIALIZATION);
    TAMSEL_ENUM_VALUE(FTUX_INIT);
    TAMSEL_ENUM_VALUE(FTUX_FIRST_MAIN_MENU_INTRO);
    TAMSEL_ENUM_VALUE(FTUX_POST_FIRST_VEHICLE_PAYOFF);
    TAMSEL_ENUM_VALUE(FTUX_POST_GARAGE_INTRO);
    TAMSEL_ENUM_VALUE(FTUX_POST_SECOND_VEHICLE_PAYOFF);
    TAMSEL_ENUM_VALUE(FTUX_POST_RACE_MODE);
    TAMSEL_ENUM_VALUE(FTUX_FORCE_RACE);
    TAMSEL_ENUM_VALUE(NEW_CAR_PAYOFF);
    TAMSEL_ENUM_VALUE(NEW_CAR_SHOW);
    TAMSEL_ENUM_VALUE(NEW_CHALLENGE_HINT);
    TAMSEL_ENUM_VALUE(MARKETING);
    TAMSEL_ENUM_VALUE(NEW_WEEK_CALLOUT);
    TAMSEL_ENUM_VALUE(IDLE);

private:
    TAMSEL_ENUM_CLASS(eMainMenuStateID);
};

}  // namespace Tamsel::Racing
