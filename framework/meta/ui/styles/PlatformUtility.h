// The platform the styled controls pick their style masks by.
#pragma once

#include "engine/Application.h"

namespace Tamsel::UI {

class PlatformUtility {
public:
    PlatformUtility() = delete;

    /// The platform the app runs on; the desktop player the app is authored
    /// and tested on (the platform list's first value) counts as Android.
    static Engine::RuntimePlatform GetTargetPlatform();
};

}  // namespace Tamsel::UI
