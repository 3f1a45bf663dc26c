/*
 * Shows the configured screen through AppInitializer::Show and reports success even when settings
 * or template are absent.
 */
#include "framework/core/initialization/InitializationInitializer.h"

#include "framework/core/initialization/AppInitializer.h"

namespace Tamsel::Initialization {

void InitializationInitializer::InitializeModule() {
    if (Settings())
        if (const auto* screenTemplate = Settings()->InitializationScreen()) AppInitializer::Show(screenTemplate);
    OnSuccess();
}

}  // namespace Tamsel::Initialization
