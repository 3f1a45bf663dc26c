/*
 * Puts three classes into the engine's type registry, each under its full dotted name and together
 * with a base class: the settings, the module initializer and an iOS listener component. One
 * guarded function does the work, and it has the shared content types registered first.
 */
#include "framework/telemetry/sdk/TellwaveTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/content/ContentTypes.h"
#include "framework/telemetry/sdk/SearchAdAttributionDetailsListener.h"
#include "framework/telemetry/sdk/TellwaveInitializer.h"
#include "framework/telemetry/sdk/TellwaveSettings.h"

namespace Tamsel::Analytics::Tellwave {

void RegisterTellwaveTypes() {
    // Keyed by this function's own address, so repeated calls end here.
    if (!Engine::FirstRegistration(&RegisterTellwaveTypes)) return;
    Tamsel::RegisterContentTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<TellwaveSettings, Tamsel::Initialization::ModuleSettings>(
        "Tamsel.Analytics.Tellwave.TellwaveSettings");
    TypeRegistry::Register<Initialization::TellwaveInitializer, Tamsel::Initialization::ModuleInitializer>(
        "Tamsel.Analytics.Tellwave.Initialization.TellwaveInitializer");
    TypeRegistry::Register<iOS::SearchAdAttributionDetailsListener, Engine::Behaviour>(
        "Tamsel.Analytics.Tellwave.iOS.SearchAdAttributionDetailsListener");
}

}  // namespace Tamsel::Analytics::Tellwave
