// The ids of a truck's states, valued by their names, with what each id
// means for moving, being busy and being saved or swapped.
#pragma once

#include <string_view>

#include "framework/core/types/TypeSafeEnum.h"

namespace KOVA::Characters {

class eCharacterStateID final : public Tamsel::Types::TypeSafeEnumOf<eCharacterStateID> {
public:
    TAMSEL_ENUM_VALUE(IDLE);
    TAMSEL_ENUM_VALUE(MOVING);
    TAMSEL_ENUM_VALUE(MOVE_TO_TARGET);
    TAMSEL_ENUM_VALUE(MOVE_BY_OTHER);
    TAMSEL_ENUM_VALUE(BOOST);
    TAMSEL_ENUM_VALUE(NOT_MOVABLE);
    TAMSEL_ENUM_VALUE(DEACTIVATED);

    /// An empty text is IDLE; a text that names no id raises InvalidCastException.
    static const eCharacterStateID& FromString(std::string_view text);

    /// MOVING, MOVE_TO_TARGET or BOOST.
    static bool IsCharacterMoving(const eCharacterStateID& id);
    /// Neither IDLE nor MOVING.
    static bool IsBusy(const eCharacterStateID& id);
    /// IDLE or moving.
    static bool IsSavable(const eCharacterStateID& id);
    static bool IsSwapAble(const eCharacterStateID& id) { return IsSavable(id); }

private:
    TAMSEL_ENUM_CLASS(eCharacterStateID);
};

}  // namespace KOVA::Characters
