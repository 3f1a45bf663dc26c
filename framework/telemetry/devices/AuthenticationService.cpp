/*
 * Copies the engine's development-build flag into the service; Updated is raised only on a change,
 * after the new value is stored.
 */
#include "framework/telemetry/devices/AuthenticationService.h"

#include "engine/Application.h"

namespace Tamsel::Authentication::Services {

void AuthenticationService::Refresh() {
    const bool isAuthenticated = Engine::Application::isDevelopmentBuild();
    if (isAuthenticated == m_IsAuthenticated) return;
    m_IsAuthenticated = isAuthenticated;
    Updated.Invoke(this);
}

}  // namespace Tamsel::Authentication::Services
