// The registration of the game's own widgets with the engine's type
// registry: the elite buttons and panel, the touch pad and the hold
// canceller that scene documents name. Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterEliteWidgetTypes();

}  // namespace Tamsel::Racing
