// Whether this is a development build, as the start-up code asks it: fixed
// when the app is built (false in release builds).
#pragma once

#include "engine/Application.h"

namespace Tamsel::Initialization::Launch {

class BuildInfo {
public:
    static bool IsDevelopmentBuild() { return Engine::Application::isDevelopmentBuild(); }
};

}  // namespace Tamsel::Initialization::Launch
