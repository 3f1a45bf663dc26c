// The showroom's states; their strings are the state ids the scene's states
// carry (a camera-mode state names its own).
#pragma once

#include "framework/core/types/TypeSafeEnum.h"

namespace Tamsel::Racing {

class eCarShowroomStateID final : public Types::TypeSafeEnumOf<eCarShowroomStateID> {
public:
    TAMSEL_ENUM_VALUE(INIT);
    TAMSEL_ENUM_VALUE(IDLE);
    TAMSEL_ENUM_VALUE(STATS);

private:
    TAMSEL_ENUM_CLASS(eCarShowroomStateID);
};

}  // namespace Tamsel::Racing
