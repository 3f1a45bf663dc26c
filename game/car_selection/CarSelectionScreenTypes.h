// Registers the car selection screens (the plain, endless-runner,
// monster-truck and race-challenge views) after the cars' own types.
// Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterCarSelectionScreenTypes();

}  // namespace Tamsel::Racing
