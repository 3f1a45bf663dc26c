#include "framework/launch/LaunchTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/content/cloud/CloudInitializer.h"
#include "framework/content/configurations/ConfigurationsTypes.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/launch/analytics/LaunchTelemetryAction.h"
#include "framework/launch/android/LaunchAndroidAction.h"

namespace Tamsel::Initialization::Launch {

void RegisterLaunchTypes() {
    Flow::RegisterFlowUiTypes();
    // The remote configurations start right after the saving module.
    Configurations::RegisterConfigurationsTypes();
    // Cloud saving starts after the configurations, before localization.
    Saving::Cloud::RegisterCloudTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<Analytics::LaunchTelemetryAction, ScriptableAction>(
        "Tamsel.Initialization.Launch.Analytics.LaunchTelemetryAction");
    TypeRegistry::Register<Android::LaunchAndroidAction, ScriptableAction>(
        "Tamsel.Initialization.Launch.Android.LaunchAndroidAction");
}

}  // namespace Tamsel::Initialization::Launch
