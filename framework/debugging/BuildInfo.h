// The debugging packages' build flag: true only in development builds, fixed
// when the app starts (the app's development switch); nothing sets it later.
#pragma once

#include "engine/Application.h"

namespace Tamsel::Debugging::Dashboard {

class BuildInfo {
public:
    BuildInfo() = delete;
    static bool IsDevelopmentBuild() { return Engine::Application::isDevelopmentBuild(); }
};

}  // namespace Tamsel::Debugging::Dashboard
