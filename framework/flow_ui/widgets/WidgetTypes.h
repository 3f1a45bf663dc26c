// The widget package's registration with the engine's type registry: the
// sliding panel, the toggle button, the slider and the directional button
// that scene documents name. Calling it again is harmless.
#pragma once

namespace Tamsel::UI {

void RegisterWidgetTypes();

}  // namespace Tamsel::UI
