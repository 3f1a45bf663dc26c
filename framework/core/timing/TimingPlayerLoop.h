// The one frame-loop step that advances every self-ticking timer: inserted at
// the very front of the engine's update phase on first use, so each timer
// advances once per frame before any component updates, in the order the
// timers were created.
#pragma once

#include <string_view>

#include "engine/Event.h"

namespace Tamsel::Timing {

class TimingPlayerLoop {
public:
    /// The tag of the step in the frame loop.
    static constexpr std::string_view StepTag = "TimingPlayerLoop";

    /// The per-frame callbacks. Adding a callback already listed moves it to
    /// the end; the first use installs the step.
    static Tamsel::Event<>& Updated();

    /// Whether the step is in the frame loop.
    static bool IsInstalled();

private:
    static void Install();
    static void RunFrame();
};

}  // namespace Tamsel::Timing
