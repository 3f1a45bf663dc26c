/*
 * Ends the state as soon as the base class has started it.
 */
#include "game/menus/tracks/StadiumUploadState.h"

namespace Tamsel::Racing {

void StadiumUploadState::StartState() {
    StadiumState::StartState();
    EndState();
}

}  // namespace Tamsel::Racing
