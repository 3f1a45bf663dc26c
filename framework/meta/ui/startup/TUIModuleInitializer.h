// The UI package's module: makes the default input event system from the
// settings' template, keeps it across scene loads and registers its
// controller as the switchboard's default system. It always succeeds.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleInitializer.h"
#include "framework/meta/ui/startup/TUIModuleSettings.h"

namespace Tamsel::UI {

namespace Interfaces {
class IInputSystemController;
}

class TUIModuleInitializer : public Initialization::ModuleInitializerT<TUIModuleSettings> {
public:
    Interfaces::IInputSystemController* DefaultEventSystemController() const { return _defaultEventSystemController; }

protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return true; }

private:
    Interfaces::IInputSystemController* _defaultEventSystemController = nullptr;
};

}  // namespace Tamsel::UI
