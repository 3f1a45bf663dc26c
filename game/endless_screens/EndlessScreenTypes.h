#pragma once

namespace Tamsel::Racing {

/// Registers the endless runner's screens (score screen, onboarding popup, pause menu, payoff) once.
void RegisterEndlessScreenTypes();

}  // namespace Tamsel::Racing
