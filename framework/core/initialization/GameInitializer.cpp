/*
 * Reports how InitializeGame ended; AppInitializer::RunGameStep logs the exception that is
 * rethrown.
 */
#include "framework/core/initialization/GameInitializer.h"

namespace Tamsel::Initialization {

void GameInitializer::Initialize() {
    try {
        InitializeGame();
        OnSuccess();
    } catch (...) {
        OnFailure();
        throw;
    }
}

}  // namespace Tamsel::Initialization
