// The sandbox scene's services handler: the scene's component services,
// then the material duplicator it creates itself.
#pragma once

#include "game/stadium/sandbox/services/ServicesHandler.h"

namespace KOVA {

class SandboxServicesHandler : public Services::ServicesHandler {
protected:
    void SetupServices() override;
};

}  // namespace KOVA
