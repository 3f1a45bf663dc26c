// The game's start-up step, run after every framework module. For now it
// only reports that it ran; the game framework's own initializer replaces
// it.
#pragma once

#include "framework/core/initialization/GameInitializer.h"

namespace Tamsel::Racing {

class LapforgeInitializer : public Tamsel::Initialization::GameInitializer {
public:
    /// Whether InitializeGame has run in this process.
    static bool HasRun();

protected:
    void InitializeGame() override;
};

}  // namespace Tamsel::Racing
