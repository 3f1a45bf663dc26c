// The configuration that rates how well the player drives.
// Stand-in: the rating values, which come with the racing mode's AI.
// The AI's difficulty adjusts to the rating. It holds only what the game
// relies on so far: the one instance, created early at start-up.
#pragma once

#include "framework/core/patterns/singleton/Singleton.h"

namespace Tamsel::Racing {

class PlayerEvaluationConfiguration : public Patterns::Singleton::Singleton<PlayerEvaluationConfiguration> {
public:
    PlayerEvaluationConfiguration() = default;
};

}  // namespace Tamsel::Racing
