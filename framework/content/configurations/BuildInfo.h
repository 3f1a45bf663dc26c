// Whether this is a development build, as the configuration client asks it
// to pick the server's development address: fixed when the app is built
// (false in release builds).
#pragma once

#include "engine/Application.h"

namespace Tamsel::Configurations {

class BuildInfo {
public:
    static bool IsDevelopmentBuild() { return Engine::Application::isDevelopmentBuild(); }
};

}  // namespace Tamsel::Configurations
