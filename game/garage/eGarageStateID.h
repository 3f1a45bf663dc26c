// The garage screen's states, in chain order; their strings are the state ids.
#pragma once

#include "framework/core/types/TypeSafeEnum.h"

namespace Tamsel::Racing {

class eGarageStateID final : public Types::TypeSafeEnumOf<eGarageStateID> {
public:
    TAMSEL_ENUM_VALUE(FTUX_SHOW_CAR);
    TAMSEL_ENUM_VALUE(FTUX_RETURN_HINT);
    TAMSEL_ENUM_VALUE(SCROLL_SHOW_OFF);
    TAMSEL_ENUM_VALUE(CAR_UNLOCKED);

private:
    TAMSEL_ENUM_CLASS(eGarageStateID);
};

}  // namespace Tamsel::Racing
