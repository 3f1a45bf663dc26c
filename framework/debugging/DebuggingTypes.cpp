/*
 * Registers ProductionAvailability as a Behaviour under its full name, behind a guard keyed by
 * this function's own address so that a repeated call returns early.
 */
#include "framework/debugging/DebuggingTypes.h"

#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/debugging/ProductionAvailability.h"

namespace Tamsel::Debugging::Dashboard {

void RegisterDebuggingTypes() {
    if (!Engine::FirstRegistration(&RegisterDebuggingTypes)) return;
    Engine::TypeRegistry::Register<ProductionAvailability, Engine::Behaviour>(
        "Tamsel.Debugging.Dashboard.ProductionAvailability");
}

}  // namespace Tamsel::Debugging::Dashboard
