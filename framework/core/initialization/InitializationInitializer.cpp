#include "framework/core/initialization/InitializationInitializer.h"

#include "framework/core/initialization/AppInitializer.h"

namespace Tamsel::Initialization {

void InitializationInitializer::InitializeModule() {
    if (Settings() && Settings()->InitializationScreen()) AppInitializer::Show(Settings()->InitializationScreen());
    OnSuccess();
}

}  // namespace Tamsel::Initialization
