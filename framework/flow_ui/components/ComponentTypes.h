// Registers the screen-fit components' types.
#pragma once

namespace Tamsel::UI::Components {

void RegisterScreenFitComponentTypes();

}  // namespace Tamsel::UI::Components
