// The core framework's load-time hooks: after the program's code is loaded,
// the console logger and the string enumerations of the core; before the
// first scene loads, the initialization-scene loader, the update runner,
// the pause handlers of tweens and clip animations, and (in development
// builds) the debug overlays. The app registers them
// once before it boots.
#pragma once

namespace Tamsel::Initialization {

class CoreLoadHooks {
public:
    static void Register();
    /// Registers the core's string-enumeration classes, in a fixed order.
    static void RegisterTypeSafeEnums();
};

}  // namespace Tamsel::Initialization
