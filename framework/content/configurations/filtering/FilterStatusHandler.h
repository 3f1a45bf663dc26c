// The configurations that re-run their filters on demand: a module whose
// state the filters test calls UpdateFilterStatuses when that state changed.
#pragma once

#include "engine/Event.h"

namespace Tamsel::Configurations::Filtering {

class FilterStatusHandler {
public:
    FilterStatusHandler() = delete;

    /// Adds the callback (at most once).
    static void RegisterCallback(const Tamsel::Delegate<void()>& callback);
    static void DeregisterCallback(const Tamsel::Delegate<void()>& callback);
    /// Runs every registered callback.
    static void UpdateFilterStatuses();
};

}  // namespace Tamsel::Configurations::Filtering
