#include "framework/core/pausing/TweenInitializer.h"

namespace Tamsel::Pausing {

// The tweening library needs no set-up outside the engine's editor.
void TweenInitializer::InitializeModule() { OnSuccess(); }

}  // namespace Tamsel::Pausing
