// The countdown a mode's state starts and waits for (the race HUD's
// three-two-one): the modes above the HUD's library find it through this
// interface on the component the scene names.
#pragma once

#include "engine/Event.h"

namespace Tamsel::Racing {

class IModeCountdown {
public:
    virtual ~IModeCountdown() = default;

    virtual void InitializeCountdown() = 0;
    /// Counts down from the start; CountdownDone is raised when it ends.
    virtual void StartModeCountdown() = 0;
    /// Shows or hides the countdown.
    virtual void ShowCountdown(bool visible) = 0;
    virtual Tamsel::Event<>& CountdownDone() = 0;
};

}  // namespace Tamsel::Racing
