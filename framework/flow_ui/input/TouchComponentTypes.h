// Registers the touch components' scene component types by name for content documents.
#pragma once

namespace Tamsel::Input {

/// Registers BaseTouchable and TouchBlocker.
void RegisterTouchComponentTypes();

}  // namespace Tamsel::Input
