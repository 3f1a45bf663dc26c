// The base of the start piece's look handlers (the arch lights, the scrolling
// lights, the spotlights and the mode-only scenery), each of which looks
// different in the builder and in a race and plays its part of the race's
// lighting intro.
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
