// The ids of the named game events: a string-valued enumeration.
#pragma once

#include "framework/core/types/TypeSafeEnum.h"

namespace Tamsel::Patterns::GameEvents {

class GameEvent final : public Types::TypeSafeEnumOf<GameEvent> {
public:
    TAMSEL_ENUM_VALUE(OnGameEventExample1);

private:
    TAMSEL_ENUM_CLASS(GameEvent);
};

}  // namespace Tamsel::Patterns::GameEvents
