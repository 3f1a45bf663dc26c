// The endless runner's screens as the content names them: the score screen
// and its bar and sequence, the onboarding popup, the pause menu and the
// payoff, registered once with the type registry before the stage loads the
// endless mode's templates.
#pragma once

namespace Tamsel::Racing {

/// Registers the endless runner's screens (score screen, onboarding popup, pause menu, payoff) once.
void RegisterEndlessScreenTypes();

}  // namespace Tamsel::Racing
