// The kinds of AI driver persona; each selects its own driving difficulty.
#pragma once

#include "engine/content/EnumNames.h"

namespace Tamsel::Rallux::GameScene::AI {

#define RALLUX_AI_PERSONA_TYPES(X) X(DEFENSIVE, 0) X(OPPORTUNIST, 1) X(AGGRESSIVE, 2)
ENGINE_ENUM(ePersonaType, int, RALLUX_AI_PERSONA_TYPES)

}  // namespace Tamsel::Rallux::GameScene::AI
