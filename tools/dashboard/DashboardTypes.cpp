/*
 * Registers the dashboard's components, configuration and start-up module under string names,
 * lists its tabs, and installs a hook that clears its static state. Registration runs in one pass:
 * the modules it depends on come first, then its own types, then the tabs and the reset hook. A
 * new component, tab or class with static state needs its own entry in the matching group.
 */
#include "tools/dashboard/DashboardTypes.h"

#include "engine/Application.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/debugging/DebuggingTypes.h"
#include "framework/debugging/TabRegistry.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/meta/ui/TUITypes.h"
#include "tools/dashboard/ConsoleTabLayout.h"
#include "tools/dashboard/Dashboard.h"
#include "tools/dashboard/DashboardActivator.h"
#include "tools/dashboard/DashboardConfiguration.h"
#include "tools/dashboard/DashboardInitializer.h"
#include "tools/dashboard/DeviceSystemInfoTab.h"
#include "tools/dashboard/EngineConsoleTab.h"
#include "tools/dashboard/FPSDisplay.h"
#include "tools/dashboard/HomeTab.h"
#include "tools/dashboard/HomeTabLayout.h"
#include "tools/dashboard/LogConsole.h"
#include "tools/dashboard/LogConsoleTagToggle.h"
#include "tools/dashboard/ProductionSafeguard.h"
#include "tools/dashboard/Statistics.h"
#include "tools/dashboard/StatisticsOverlay.h"
#include "tools/dashboard/StatisticsTab.h"
#include "tools/dashboard/TabButton.h"

namespace Tamsel::Debugging::Dashboard {

void RegisterDashboardTypes() {
    // Lets callers invoke this freely: repeat calls return here, so types and tabs are not
    // registered twice and the hook is not added again.
    if (!Engine::FirstRegistration(&RegisterDashboardTypes)) return;
    RegisterDebuggingTypes();
    // The window's event system, its touch blocker and the content's controls.
    Tamsel::Flow::RegisterFlowUiTypes();
    Tamsel::UI::RegisterTUITypes();
    using Engine::TypeRegistry;
    // The base given is DataAsset, although the class directly derives from DynamicConfiguration.
    TypeRegistry::Register<Configurations::DashboardConfiguration, Engine::DataAsset>(
        "Tamsel.Debugging.Dashboard.Configurations.DashboardConfiguration");
    TypeRegistry::Register<Initialization::DashboardInitializer, Tamsel::Initialization::ModuleInitializer>(
        "Tamsel.Debugging.Dashboard.Initialization.DashboardInitializer");
    TypeRegistry::Register<DashboardActivator, Engine::Behaviour>("Tamsel.Debugging.Dashboard.DashboardActivator");
    TypeRegistry::Register<Dashboard, Engine::Behaviour>("Tamsel.Debugging.Dashboard.Dashboard");
    TypeRegistry::Register<FPSDisplay, Engine::Behaviour>("Tamsel.Debugging.Dashboard.FPSDisplay");
    TypeRegistry::Register<ProductionSafeguard, Engine::Behaviour>("Tamsel.Debugging.Dashboard.ProductionSafeguard");
    TypeRegistry::Register<TabButton, Engine::Behaviour>("Tamsel.Debugging.Dashboard.TabButton");
    TypeRegistry::Register<HomeTabLayout, Engine::Behaviour>("Tamsel.Debugging.Dashboard.HomeTabLayout");
    TypeRegistry::Register<ConsoleTabLayout, Engine::Behaviour>("Tamsel.Debugging.Dashboard.ConsoleTabLayout");
    // Names ConsoleTabLayout as its base rather than Behaviour, and follows that type's own
    // registration.
    TypeRegistry::Register<EngineConsoleTabLayout, ConsoleTabLayout>(
        "Tamsel.Debugging.Dashboard.EngineConsoleTabLayout");
    TypeRegistry::Register<LogConsole, Engine::Behaviour>("Tamsel.Debugging.Dashboard.LogConsole");
    TypeRegistry::Register<LogConsoleTagToggle, Engine::Behaviour>("Tamsel.Debugging.Dashboard.LogConsoleTagToggle");

    namespace Stats = Statistics;
    TypeRegistry::Register<Stats::UI::StatisticsOverlay, Engine::Behaviour>(
        "Tamsel.Debugging.Dashboard.Statistics.UI.StatisticsOverlay");
    TypeRegistry::Register<Stats::UI::StatisticsDataLabel, Engine::Behaviour>(
        "Tamsel.Debugging.Dashboard.Statistics.UI.StatisticsDataLabel");
    // The registered name leaves out the UI namespace that the C++ type sits in. The string is
    // written by hand and does not follow from the C++ name, so moving or renaming a class does
    // not change it.
    TypeRegistry::Register<Stats::UI::AverageFpsDisplay, Engine::Behaviour>(
        "Tamsel.Debugging.Dashboard.Statistics.AverageFpsDisplay");
    TypeRegistry::Register<Stats::StatisticsTabLayout, Engine::Behaviour>(
        "Tamsel.Debugging.Dashboard.Statistics.StatisticsTabLayout");
    TypeRegistry::Register<Stats::StatisticsTabButton, Engine::Behaviour>(
        "Tamsel.Debugging.Dashboard.Statistics.StatisticsTabButton");
    TypeRegistry::Register<DeviceSystemInfo::DeviceSystemInfoTabLayout, Engine::Behaviour>(
        "Tamsel.Debugging.Dashboard.DeviceSystemInfo.DeviceSystemInfoTabLayout");

    // Tabs go to TabRegistry rather than TypeRegistry, while the layout components some of them
    // have are registered above as Behaviours.
    TabRegistry::Register<HomeTab>();
    TabRegistry::Register<Stats::StatisticsTab>();
    TabRegistry::Register<EngineConsoleTab>();
    TabRegistry::Register<DeviceSystemInfo::DeviceSystemInfoTab>();

    // Static state outlives the objects that use it, so an engine reset has to clear it
    // explicitly. The activator's reset drops its handles and window reference, and the others
    // forget their own statics.
    Engine::Application::AddResetHook("Tamsel.Debugging.Dashboard", [] {
        DashboardActivator::ResetStatics();
        Dashboard::ResetStatics();
        EngineConsoleTab::ResetStatics();
        LogConsole::ResetStatics();
        Statistics::Statistics::ResetStatics();
    });
}

}  // namespace Tamsel::Debugging::Dashboard
