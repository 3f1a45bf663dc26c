/*
 * Decides at start-up whether this run gets the dashboard, and if so sets up the activator before
 * prewarming tabs.
 */
#include "tools/dashboard/DashboardInitializer.h"

#include "framework/core/patterns/services/CoreServices.h"
#include "framework/debugging/BuildInfo.h"
#include "framework/telemetry/devices/IAuthenticationService.h"
#include "tools/dashboard/Dashboard.h"
#include "tools/dashboard/DashboardActivator.h"

namespace Tamsel::Debugging::Dashboard::Initialization {

bool DashboardInitializer::IsDashboardAvailable() {
    if (BuildInfo::IsDevelopmentBuild()) return true;
    std::shared_ptr<Authentication::Services::IAuthenticationService> service;
    // Without a registered service the answer is false.
    return Core::CoreServices::TryGet(service) && service->IsAuthenticated();
}

void DashboardInitializer::InitializeModule() {
    if (IsDashboardAvailable()) {
        // Goes first because it passes the authorised names to Dashboard before Prewarm runs.
        DashboardActivator::Initialize();
        Dashboard::Prewarm();
    }
    OnSuccess();
}

}  // namespace Tamsel::Debugging::Dashboard::Initialization
