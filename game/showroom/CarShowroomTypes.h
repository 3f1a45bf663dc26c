// Registers the showroom's types (the screen, its context and states, the
// UI manager, the podium, the camera orbit and the edge and stats buttons)
// so scene documents can name them. Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterCarShowroomTypes();

}  // namespace Tamsel::Racing
