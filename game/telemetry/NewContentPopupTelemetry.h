// The new-content video popup's report ("CloseWhatsNewPopup"): the popup
// sets how long it was shown, whether it opened by itself and whether the
// device's back button closed it, just before it closes.
#pragma once

#include "game/telemetry/SceneTelemetry.h"

namespace Tamsel::Racing::Events {

// Seam: the new-content video popup that creates this reporter and sets its figures; cross-promotion and ads (subsystem 20) bring it.
class NewContentPopupTelemetry final : public SceneTelemetry {
public:
    using SceneTelemetry::SceneTelemetry;

    /// Whole seconds the popup was shown, on the game clock.
    int Duration = 0;
    /// Opened by itself rather than by the new-content button.
    bool AutoShown = true;
    /// Closed by the device's back button.
    bool AndroidBackButtonClose = false;

protected:
    void SendEvent(const Flow::ParameterDictionary& parameters) override;
};

}  // namespace Tamsel::Racing::Events
