/*
 * Checks CoreServices before setting the service, so a second run keeps the first instance; the
 * initialised state is read from there too, not from a flag.
 */
#include "framework/flow_ui/components/UIServiceInitializer.h"

#include <memory>

#include "framework/core/patterns/services/CoreServices.h"
#include "framework/flow_ui/components/UIService.h"

namespace Tamsel::UI {

void UIServiceInitializer::InitializeModule() {
    if (!Core::CoreServices::Get<IUIService>()) Core::CoreServices::Set<IUIService>(std::make_shared<UIService>());
    OnSuccess();
}

bool UIServiceInitializer::IsModuleInitialized() const { return Core::CoreServices::Get<IUIService>() != nullptr; }

}  // namespace Tamsel::UI
