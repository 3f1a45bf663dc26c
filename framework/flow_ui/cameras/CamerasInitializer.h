// The camera package's start-up: creates the camera manager (and so the main
// and GUI cameras) and, when enabled, copies the overlay templates and keeps
// the copies across scene loads.
#pragma once

#include "framework/core/initialization/ModuleInitializer.h"
#include "framework/flow_ui/cameras/CamerasSettings.h"

namespace Tamsel::Cameras {

class CamerasInitializer : public Initialization::ModuleInitializerT<CamerasSettings> {
protected:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

}  // namespace Tamsel::Cameras
