#include "framework/device/platforms/AndroidApplicationService.h"

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"

namespace Tamsel::Platform {

std::string AndroidApplicationService::Revision() const {
    Engine::JavaClass buildConfig(Engine::Application::identifier() + ".BuildConfig");
    const int versionCode = buildConfig.GetStatic<int>("VERSION_CODE");
    buildConfig.Dispose();
    return RevisionOf(versionCode);
}

std::string AndroidApplicationService::Version() const { return Engine::Application::version(); }

}  // namespace Tamsel::Platform
