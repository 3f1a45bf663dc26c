// Every type the app's content documents may name, registered with the
// engine's type registry: the engine's, the core framework's, the screen
// flow's, the launch actions' and the app's own (the game initializer). The
// runner calls it once after the engine is up and before any document is
// read, for a run and for the content check alike.
#pragma once

namespace Tamsel::Racing {

void RegisterAppTypes();

}  // namespace Tamsel::Racing
