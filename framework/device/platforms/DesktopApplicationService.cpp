#include "framework/device/platforms/DesktopApplicationService.h"

#include "engine/Application.h"

#ifndef RALLUX_BUILD_REVISION
#define RALLUX_BUILD_REVISION "0"
#endif

namespace Tamsel::Platform {

std::string DesktopApplicationService::Revision() const { return RALLUX_BUILD_REVISION; }

std::string DesktopApplicationService::Version() const { return Engine::Application::version(); }

}  // namespace Tamsel::Platform
