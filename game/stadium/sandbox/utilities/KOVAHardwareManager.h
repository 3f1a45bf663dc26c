// The sandbox's cached facts about the device: what the game status caches
// at start-up (platform, device id, screen and density) and what the sandbox
// asks of the hardware service (memory, aspect ratio, device type, the
// screen's diagonal and whether that makes a tablet). Without a hardware
// service every fact has its fallback: the engine's memory size, ratio and
// diagonal 0, device type Unknown, and so a phone. Every getter first tries
// to cache the service and its main display when nothing is cached yet.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/SystemInfo.h"

namespace Tamsel::Hardware {
class IDisplay;
class IHardwareService;
}  // namespace Tamsel::Hardware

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

    /// Inches of screen diagonal a tablet has more than.
    static constexpr float TABLET_MIN_SIZE = 6.0f;

    /// Reads and caches the device's information (again when called again)
    /// and tries to cache the hardware service and its display.
    static void Initialize();
    /// Drops the cached information, service and display.
    static void CleanUp();
    /// The cached information, or nothing before Initialize / after CleanUp.
    static const std::optional<HardwareInfo>& Info();

    /// Takes the hardware service from the core services and its first
    /// display; true when both are cached.
    static bool TryCacheHardwareInfo();

    /// Megabytes: the service's memory when it knows the device type, else the engine's.
    static int DeviceMemory() { return GetActualMemory(); }
    static int GetActualMemory();
    /// The device has at most `size` megabytes.
    static bool IsActualMemoryWorstOrEqualThen(int size);
    /// The display's aspect ratio; 0 without a display.
    static float AspectRatio();
    /// The service's device type; Unknown without a service.
    static Engine::DeviceType DeviceType();
    /// The display's diagonal in inches; 0 without a display.
    static float DeviceScreenSize();
    /// A diagonal above TABLET_MIN_SIZE.
    static bool IsTablet();
};

}  // namespace KOVA
