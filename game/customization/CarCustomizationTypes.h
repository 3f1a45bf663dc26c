// Registers the customisation editor's types (the custom car's data and
// look, the decal items, the car list and its cards, the capture, the
// popup, the UI manager, the screen, its context, steps and dots) so scene
// and template documents can name them, and the colour-ramp shader the
// custom cars are drawn with. Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

/// The shader of a custom car's painted parts: "_ColorRampValue" picks the palette colour.
inline constexpr const char* CUSTOM_CAR_RAMP_SHADER = "Rallux/CustomCarRamp";

void RegisterCarCustomizationTypes();

}  // namespace Tamsel::Racing
