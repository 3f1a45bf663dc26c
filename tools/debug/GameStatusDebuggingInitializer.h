// The start-up module of the game status's time controls: in development
// builds it puts a GameStatusDebugging on the game status's node (the game
// status then holds it as its debug menu). It reports success in every case.
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"

namespace Tamsel::Racing {

class GameStatusDebugging;

class GameStatusDebuggingInitializer : public Tamsel::Initialization::ModuleInitializer {
public:
    /// The game status's controls, added when missing (null in release builds).
    static GameStatusDebugging* AttachToGameStatus();

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return true; }
};

}  // namespace Tamsel::Racing
