// The network package's build flag: true only in development builds.
#pragma once

#include "engine/Application.h"

namespace Tamsel::Network {

class BuildInfo {
public:
    BuildInfo() = delete;
    static bool IsDevelopmentBuild() { return Engine::Application::isDevelopmentBuild(); }
};

}  // namespace Tamsel::Network
