/*
 * Extends the base services setup with the material duplicator, set up after the base's own
 * services.
 */
#include "game/stadium/sandbox/SandboxServicesHandler.h"

#include "game/stadium/sandbox/utilities/MaterialDuplicator.h"

namespace KOVA {

void SandboxServicesHandler::SetupServices() {
    ServicesHandler::SetupServices();
    SetupService<Utilities::MaterialDuplicator>();
}

}  // namespace KOVA
