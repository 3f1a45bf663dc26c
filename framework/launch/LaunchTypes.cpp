/*
 * Gathers the type registration of the packages used by the launch into one call. The flow package
 * goes first because it brings the core types with it, the feature packages follow, each through
 * its own function, and the launch's own two actions come last, registered under ScriptableAction.
 */
#include "framework/launch/LaunchTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/crosspromo/CrossPromoTypes.h"
#include "framework/crosspromo/drawer/DrawerTypes.h"
#include "framework/device/downloads/DownloadsTypes.h"
#include "framework/device/ntp/NtpTypes.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/device/webviews/WebViewsTypes.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/launch/analytics/LaunchTelemetryAction.h"
#include "framework/launch/android/LaunchAndroidAction.h"
#include "framework/meta/agegates/AgeGateTypes.h"
#include "framework/meta/legal/LegalTypes.h"
#include "framework/meta/ratings/RatingsTypes.h"
#include "framework/meta/settings/SettingsTypes.h"
#include "framework/meta/ui/TUITypes.h"
#include "framework/telemetry/abtest/ABTestingTypes.h"
#include "framework/telemetry/debug/TelemetryDebugTypes.h"
#include "framework/telemetry/startup/AnalyticsTypes.h"

namespace Tamsel::Initialization::Launch {

void RegisterLaunchTypes() {
    // The flow package brings the content package's types (the remote
    // configurations, cloud saving, localization) and the core's.
    Flow::RegisterFlowUiTypes();
    UI::RegisterTUITypes();
    AgeGates::RegisterAgeGateTypes();
    Legal::RegisterLegalTypes();
    Settings::RegisterSettingsTypes();
    Meta::RegisterRatingsTypes();
    Network::RegisterCrossPromoTypes();
    CrossPromo::RegisterDrawerTypes();
    WebViews::RegisterWebViewsTypes();
    Ntp::RegisterNtpTypes();
    Downloads::RegisterDownloadsTypes();
    Videos::RegisterVideosTypes();
    // Written out from Tamsel because a bare Analytics in this namespace means
    // Tamsel::Initialization::Launch::Analytics, the home of LaunchTelemetryAction.
    Tamsel::Analytics::RegisterAnalyticsTypes();
    Tamsel::ABTesting::RegisterABTestingTypes();
    Tamsel::Analytics::Debugging::RegisterTelemetryDebugTypes();
    using Engine::TypeRegistry;
    // Here the short name is the right one: Analytics, like Android below, is found inside the
    // launch namespace. The text is the full name, so moving the class does not change it by
    // itself.
    TypeRegistry::Register<Analytics::LaunchTelemetryAction, ScriptableAction>(
        "Tamsel.Initialization.Launch.Analytics.LaunchTelemetryAction");
    TypeRegistry::Register<Android::LaunchAndroidAction, ScriptableAction>(
        "Tamsel.Initialization.Launch.Android.LaunchAndroidAction");
}

}  // namespace Tamsel::Initialization::Launch
