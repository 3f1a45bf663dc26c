// The configuration that rates how well the player drives (the AI's
// difficulty adjusts to it), in the part the game relies on so far: the one
// instance, created early at start-up. Its values come with the racing
// mode's AI.
#pragma once

#include "framework/core/patterns/singleton/Singleton.h"

namespace Tamsel::Racing {

class PlayerEvaluationConfiguration : public Patterns::Singleton::Singleton<PlayerEvaluationConfiguration> {
public:
    PlayerEvaluationConfiguration() = default;
};

}  // namespace Tamsel::Racing
