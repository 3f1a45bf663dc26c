// The new-content video popup's report ("CloseWhatsNewPopup"): the popup
// sets how long it was shown, whether it opened by itself and whether the
// device's back button closed it, just before it closes.
#pragma once

#include "game/telemetry/SceneTelemetry.h"

namespace Tamsel::Racing::Events {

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
