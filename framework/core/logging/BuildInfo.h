// Whether this is a development build: fixed when the app is built (false in
// release builds). The logging package silences all but exceptions when it
// is false.
#pragma once

#include "engine/Application.h"

namespace Tamsel::Debugging {

class BuildInfo {
public:
    static bool IsDevelopmentBuild() { return Engine::Application::isDevelopmentBuild(); }
};

}  // namespace Tamsel::Debugging
