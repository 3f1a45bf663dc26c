/*
 * Registers the analytics settings and module initializer with the engine's type registry under
 * their dotted names, then passes on to the Tellwave package's registration. A single call
 * therefore covers both packages.
 */
#include "framework/telemetry/startup/AnalyticsTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/content/ContentTypes.h"
#include "framework/telemetry/sdk/TellwaveTypes.h"
#include "framework/telemetry/startup/AnalyticsInitializer.h"
#include "framework/telemetry/startup/AnalyticsSettings.h"

namespace Tamsel::Analytics {

void RegisterAnalyticsTypes() {
    if (!Engine::FirstRegistration(&RegisterAnalyticsTypes)) return;
    Tamsel::RegisterContentTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<AnalyticsSettings, Tamsel::Initialization::ModuleSettings>(
        "Tamsel.Analytics.AnalyticsSettings");
    TypeRegistry::Register<AnalyticsInitializer, Tamsel::Initialization::ModuleInitializer>(
        "Tamsel.Analytics.AnalyticsInitializer");
    // Has its own first-call guard, so it may also be called directly, before or after this
    // function.
    Tellwave::RegisterTellwaveTypes();
}

}  // namespace Tamsel::Analytics
