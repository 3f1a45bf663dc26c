// The sandbox framework's cache of the device's hardware information.
// Stand-in: the sandbox's own readers of the cache, which come with the stadium.
// It holds only what the game relies on so far: cached once at start-up by
// the game status and dropped when it is cleared.
#pragma once

#include <optional>
#include <string>

#include "engine/Application.h"

namespace KOVA {

struct HardwareInfo {
    Engine::RuntimePlatform Platform = Engine::RuntimePlatform::LinuxPlayer;
    std::string DeviceUniqueIdentifier;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    float ScreenDpi = 0.0f;
    bool IsMobilePlatform = false;
};

class KOVAHardwareManager {
public:
    KOVAHardwareManager() = delete;

    /// Reads and caches the device's information (again when called again).
    static void Initialize();
    /// Drops the cached information.
    static void CleanUp();
    /// The cached information, or nothing before Initialize / after CleanUp.
    static const std::optional<HardwareInfo>& Info();
};

}  // namespace KOVA
