// Multi-window mode on Android: while the app shares the screen, the screen
// orientation is locked to the display's current rotation every frame (no
// automatic rotation); leaving the mode gives automatic rotation back. The
// Java side reports both changes to the proxy that Initialize (a load-time
// hook after the code is loaded, on Android only) hands it. Entering the
// mode twice without leaving it keeps one orientation lock.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Event.h"

namespace Engine {
class JavaProxy;
}

namespace Tamsel::Platform {

class AndroidMultiWindowMode {
public:
    AndroidMultiWindowMode() = delete;

    static constexpr std::string_view JavaClassName = "com.tamsel.platforms.android.AndroidMultiWindowMode";
    static constexpr std::string_view ProxyInterfaceName = "com.tamsel.platforms.android.AndroidMultiWindowModeProxy";
    static constexpr std::string_view HookTag = "Tamsel.Platform.AndroidMultiWindowMode";

    static Tamsel::Event<>& Activated();
    static Tamsel::Event<>& Deactivated();
    static bool IsActive();

    /// Hands the Java side a new proxy (Android only; its errors reach the caller).
    static void Initialize();
    /// Registers Initialize as a load-time hook after the code is loaded.
    static void RegisterLoadHook();

    static void OnMultiWindowModeActivated();
    static void OnMultiWindowModeDeactivated();
    /// The lock, every frame while active.
    static void LockOrientation();
    /// The proxy handed to the Java side; null before Initialize.
    static std::shared_ptr<Engine::JavaProxy> Proxy();
};

}  // namespace Tamsel::Platform
