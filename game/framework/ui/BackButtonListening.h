// A screen's back handler on its back button and on the device's back button
// (the flow manager's back-button event), added and removed as one.
#pragma once

#include "engine/Delegate.h"

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

/// Adds `handler` to the button's fired response (when there is a button) and
/// to the flow manager's back-button event (when there is a flow manager).
/// Adding again changes nothing: an event keeps a handler once.
void ListenToBackButtons(UI::UIButton* button, const Tamsel::Delegate<void()>& handler);

/// Removes what `ListenToBackButtons` added.
void StopListeningToBackButtons(UI::UIButton* button, const Tamsel::Delegate<void()>& handler);

}  // namespace Tamsel::Racing
