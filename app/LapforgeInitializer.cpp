/*
 * Keeps a process-wide flag that InitializeGame raises before it logs; nothing lowers it, so
 * HasRun stays true afterwards.
 */
#include "app/LapforgeInitializer.h"

#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Racing {

namespace {
bool s_HasRun = false;
}

bool LapforgeInitializer::HasRun() { return s_HasRun; }

void LapforgeInitializer::InitializeGame() {
    s_HasRun = true;
    Tamsel::Detamsel::Log("LapforgeInitializer", "Game start-up: nothing further to initialise yet.");
}

}  // namespace Tamsel::Racing
