// The ids of the named game events: a string-valued enumeration.
#pragma once

#include "framework/core/types/TypeSafeEnum.h"

namespace Tamsel::Patterns::GameEvents {

class GameEvent final : public Types::TypeSafeEnumOf<GameEvent> {
public:
    TAMSEL_ENUM_VALUE(OnGameEventExample1);

    /// Creates a further id with the given text, for packages that declare
    /// ids of their own; it lives for the run.
    using TypeSafeEnumOf<GameEvent>::Define;

private:
    TAMSEL_ENUM_CLASS(GameEvent);
};

}  // namespace Tamsel::Patterns::GameEvents
