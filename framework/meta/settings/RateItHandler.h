// The rating flow that the settings screen's rate button starts.
// Stand-in: the rate-this-app manager's HandleRateItPressed (the rating prompt and its store flow).
// Until it lands a host installs the flow with SetHandler; without one a
// press is logged and does nothing.
#pragma once

#include <functional>

namespace Tamsel::Settings {

class RateItHandler {
public:
    RateItHandler() = delete;

    /// Starts the rating flow; false (logged) when none is installed.
    static bool HandleRateItPressed();
    static void SetHandler(std::function<void()> handler);
};

}  // namespace Tamsel::Settings
