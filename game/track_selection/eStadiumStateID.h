// The stadium screens' states; their strings are the state ids.
#pragma once

#include "framework/core/types/TypeSafeEnum.h"

namespace Tamsel::Racing {

class eStadiumStateID final : public Types::TypeSafeEnumOf<eStadiumStateID> {
public:
    TAMSEL_ENUM_VALUE(INITIALIZATION);
    TAMSEL_ENUM_VALUE(FTUX);
    TAMSEL_ENUM_VALUE(POST_RACE_FTUX);
    TAMSEL_ENUM_VALUE(MARKETING);
    TAMSEL_ENUM_VALUE(IDLE);
    TAMSEL_ENUM_VALUE(UPLOAD);
    TAMSEL_ENUM_VALUE(SEASONAL_SHOW);

private:
    TAMSEL_ENUM_CLASS(eStadiumStateID);
};

}  // namespace Tamsel::Racing
