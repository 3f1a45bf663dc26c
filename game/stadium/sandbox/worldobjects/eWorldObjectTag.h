// The tags a world object carries, as texts: the world-object service
// indexes objects by them (NONE never enters the index).
#pragma once

#include <string_view>

#include "framework/core/types/TypeSafeEnum.h"

namespace KOVA::WorldObjects {

class eWorldObjectTag final : public Tamsel::Types::TypeSafeEnumOf<eWorldObjectTag> {
public:
    TAMSEL_ENUM_VALUE(NONE);
    TAMSEL_ENUM_VALUE(MT_STADIUM_WO);

    /// NONE for an empty text, else the value of that name (InvalidCastException when none).
    static const eWorldObjectTag& FromString(std::string_view text) { return text.empty() ? NONE : Cast(text); }

private:
    TAMSEL_ENUM_CLASS(eWorldObjectTag);
};

}  // namespace KOVA::WorldObjects
