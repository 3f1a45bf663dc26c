// The world-space text package's registration: its components with the
// engine's type registry, the localization package's types below them, and
// the clipping shaders by name. Calling it again is harmless.
#pragma once

namespace Tamsel::UI::Components::Text {

void RegisterTextTypes();

}  // namespace Tamsel::UI::Components::Text
