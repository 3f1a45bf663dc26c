// Registers the data-asset types of the subsystems that the game status and
// start-up read (the challenges' car lists and the track-name reels), so
// that content documents can name them. The definitions they refer to are
// the game framework's (RegisterGameFrameworkTypes). Calling it again is
// harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterStatusTypes();

}  // namespace Tamsel::Racing
