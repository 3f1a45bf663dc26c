// The names of the animation events that world objects, keyframed sequences
// and controllers send to a truck's animation controller.
#pragma once

#include <string_view>

#include "framework/core/types/TypeSafeEnum.h"

namespace KOVA::Characters::Animation {

class eAnimationEvent final : public Tamsel::Types::TypeSafeEnumOf<eAnimationEvent> {
public:
    TAMSEL_ENUM_VALUE(NONE);
    TAMSEL_ENUM_VALUE(IDLE);
    TAMSEL_ENUM_VALUE(MOVING);
    TAMSEL_ENUM_VALUE(SNAP_TO_IDLE);
    TAMSEL_ENUM_VALUE(DIZZY);
    TAMSEL_ENUM_VALUE(STOMP);

    /// The value of that name; a text that names none raises InvalidCastException.
    static const eAnimationEvent& FromString(std::string_view text) { return Cast(text); }
    /// The value of that name, or null for a text that names none.
    static const eAnimationEvent* Find(std::string_view text) {
        const eAnimationEvent* value = nullptr;
        return TryCast(text, value) ? value : nullptr;
    }

private:
    TAMSEL_ENUM_CLASS(eAnimationEvent);
};

}  // namespace KOVA::Characters::Animation
