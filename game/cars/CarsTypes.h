// Registers the types of car selection (the cards, the card list and its
// scroller, the per-player context and UI manager, the display edges and
// edge buttons) so scene and template documents can name them, after the
// types of the libraries they stand on. Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterCarsTypes();

}  // namespace Tamsel::Racing
