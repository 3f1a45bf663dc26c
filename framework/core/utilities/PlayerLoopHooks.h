// Adds, inserts and removes steps of one phase of the engine's frame loop.
// A step is named by its type tag; a missing phase or step is no error.
#pragma once

#include <functional>
#include <string_view>

#include "engine/PlayerLoop.h"

namespace Tamsel::Utilities {

class PlayerLoopHooks {
public:
    /// Appends a step at the end of the phase. A null tag raises ArgumentNullException("type").
    static void AddSubsystem(Engine::PlayerLoopPhase phase, std::string_view type,
                             std::function<void()> updateDelegate);
    /// Inserts a step at a position of the phase; a negative index, or one past
    /// the end, raises ArgumentOutOfRangeException("index").
    static void InsertSubsystem(Engine::PlayerLoopPhase phase, std::string_view type, int index,
                                std::function<void()> updateDelegate);
    /// Removes the phase's first step with the tag; false when there is none.
    static bool RemoveSubsystem(Engine::PlayerLoopPhase phase, std::string_view type);
    /// The position of the phase's first step with the tag, or -1.
    static int GetSubsystemIndex(Engine::PlayerLoopPhase phase, std::string_view type);
};

}  // namespace Tamsel::Utilities
