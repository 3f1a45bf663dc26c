/*
 * Obtains the save manager and loads it; a null instance is reported through Fail, and OnSuccess
 * is called only after Load has returned.
 */
#include "framework/core/saving/SavingInitializer.h"

#include "framework/core/saving/SaveManager.h"

namespace Tamsel::Saving::Initialization {

void SavingInitializer::InitializeModule() {
    SaveManager* manager = SaveManager::Instance();
    if (manager == nullptr) Fail("The save manager cannot be created.");
    manager->Load();
    OnSuccess();
}

bool SavingInitializer::IsModuleInitialized() const { return !SaveManager::IsInstanceNull(); }

}  // namespace Tamsel::Saving::Initialization
