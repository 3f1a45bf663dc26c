// Registers the racing mode's types (its contexts, its states, the HUD, the
// pickups, the breakables and the pause menu) so scene documents can name them, after the game framework's.
// Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterRacingTypes();
/// The AI's settings, drivers and driving states (RegisterRacingTypes calls it).
void RegisterAITypes();

}  // namespace Tamsel::Racing
