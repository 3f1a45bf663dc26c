/*
 * Reads and writes the onboarding flags through the save manager; without one, a step reads as not
 * done and saving it does nothing.
 */
#include "game/framework/services/ShortFtuxManager.h"

#include "framework/core/saving/SaveManager.h"

namespace Tamsel::Racing {

bool ShortFtuxManager::ShortFtuxStepDone(std::string_view step) {
    auto* saves = Saving::SaveManager::Instance();
    return saves != nullptr && saves->Load(step, false);
}

void ShortFtuxManager::SaveShortFtuxStepDone(std::string_view step) {
    if (auto* saves = Saving::SaveManager::Instance()) saves->Save(step, true);
}

}  // namespace Tamsel::Racing
