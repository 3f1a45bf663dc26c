/*
 * Initializes the legal requirements manager, then reports success at once without checking any
 * result.
 */
#include "framework/meta/legal/LegalInitializer.h"

#include "framework/meta/legal/LegalRequirementsManager.h"

namespace Tamsel::Legal::Initialization {

void LegalInitializer::InitializeModule() {
    LegalRequirementsManager::Initialize();
    OnSuccess();
}

}  // namespace Tamsel::Legal::Initialization
