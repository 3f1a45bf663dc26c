// The racing camera's modes, one state of the camera context each; their
// strings are the state ids.
#pragma once

#include "framework/core/types/TypeSafeEnum.h"

namespace Tamsel::Racing {

class eRacingCameraMode final : public Types::TypeSafeEnumOf<eRacingCameraMode> {
public:
    TAMSEL_ENUM_VALUE(NONE);
    TAMSEL_ENUM_VALUE(INTRO);
    TAMSEL_ENUM_VALUE(INTRO_FRONT_CAR);
    TAMSEL_ENUM_VALUE(INTRO_BEHIND_START);
    TAMSEL_ENUM_VALUE(NORMAL_RACING);
    TAMSEL_ENUM_VALUE(SPEED_BOOST);
    TAMSEL_ENUM_VALUE(JUMP_ANTICIPATION);
    TAMSEL_ENUM_VALUE(JUMP);
    TAMSEL_ENUM_VALUE(JUMP_BACKWARDS);
    TAMSEL_ENUM_VALUE(AIRBORN);
    TAMSEL_ENUM_VALUE(CRASH);
    TAMSEL_ENUM_VALUE(WIN);
    TAMSEL_ENUM_VALUE(BOUNCE);
    TAMSEL_ENUM_VALUE(MARKETING);
    TAMSEL_ENUM_VALUE(VORTEX_RACE_END);
    TAMSEL_ENUM_VALUE(BARREL_ROLL);
    TAMSEL_ENUM_VALUE(JUMP_LANDING);
    TAMSEL_ENUM_VALUE(KNOCKED_OUT);

private:
    TAMSEL_ENUM_CLASS(eRacingCameraMode);
};

}  // namespace Tamsel::Racing
