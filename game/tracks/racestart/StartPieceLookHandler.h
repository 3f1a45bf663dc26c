#pragma once

#include "engine/Behaviour.h"

namespace Tamsel::Racing {

/// What the four look handlers share: the scene's mode.
class StartPieceLookHandler : public Engine::Behaviour {
public:
    /// The scene's context wrapper exists and holds a builder context.
    bool InBuilderMode() const;
};

}  // namespace Tamsel::Racing
