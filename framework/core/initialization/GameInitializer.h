// The game's own start-up step, run after every framework module. One asset
// of a concrete subclass is expected at "Initialization/GameInitializer".
// Initialize runs InitializeGame and reports success when it returns; when it
// throws, it reports failure and lets the exception go on to its caller.
#pragma once

#include <string_view>

#include "framework/core/initialization/ScriptableInitializer.h"

namespace Tamsel::Initialization {

class GameInitializer : public ScriptableInitializer {
public:
    static constexpr std::string_view ResourcePath = "Initialization/GameInitializer";

    void Initialize() override;

protected:
    /// All of the game's start-up work; returns or throws.
    virtual void InitializeGame() = 0;
};

}  // namespace Tamsel::Initialization
