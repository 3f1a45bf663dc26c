// How a hub campaign moves from one app to the next: never (always its first
// app), through the run (from the first app at every launch), or resuming
// where the last run left off (the position saved).
#pragma once

#include <optional>
#include <string_view>

namespace Tamsel::CrossPromo {

class TamselNetworkHubCycle {
public:
    enum class eType { NoCycle = 0, SessionCycle = 1, ResumeCycle = 2 };

    TamselNetworkHubCycle() = delete;
    /// The cycle of the name; none for a name that is no cycle.
    static std::optional<eType> CycleType(std::string_view name);
    static std::string_view Name(eType type);
};

}  // namespace Tamsel::CrossPromo
