/*
 * Keeps one static cache with two independently filled halves: the device facts, written only by
 * the initialising call, and the hardware service with its display, which getters fetch on demand.
 * Getters that need the service go through a helper that retries the fetch while either pointer is
 * missing, then fall back if it still is. An engine reset or a clean-up empties both halves.
 */
#include "game/stadium/sandbox/utilities/KOVAHardwareManager.h"

#include "engine/render/Screen.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IHardwareService.h"

namespace KOVA {

namespace {

struct Cache {
    std::optional<HardwareInfo> Info;
    std::shared_ptr<Tamsel::Hardware::IHardwareService> HardwareService;
    std::shared_ptr<Tamsel::Hardware::IDisplay> Display;
};

Cache& HardwareCache() {
    static Cache s_Cache;
    static bool s_HookAdded = false;
    // Registers the hook once; the flag lies outside the cache, so emptying the cache does not
    // register it again.
    if (!s_HookAdded) {
        s_HookAdded = true;
        Engine::Application::AddResetHook("KOVA.KOVAHardwareManager", [] { s_Cache = Cache{}; });
    }
    return s_Cache;
}

/// The cache after an attempt to fill it when it is empty.
Cache& ReadyHardwareCache() {
    Cache& cache = HardwareCache();
    // The fetch fills the same static object, so `cache` already shows the new pointers. While the
    // display stays missing, each getter call repeats the lookup, which lets a service that
    // arrives late be picked up.
    if (cache.HardwareService == nullptr || cache.Display == nullptr) KOVAHardwareManager::TryCacheHardwareInfo();
    return cache;
}

}  // namespace

void KOVAHardwareManager::Initialize() {
    HardwareInfo info;
    info.Platform = Engine::Application::platform();
    info.DeviceUniqueIdentifier = Engine::Application::deviceUniqueIdentifier();
    info.ScreenWidth = Engine::Screen::width();
    info.ScreenHeight = Engine::Screen::height();
    info.ScreenDpi = Engine::Screen::dpi();
    info.IsMobilePlatform = Engine::Application::isMobilePlatform();
    HardwareCache().Info = std::move(info);
    TryCacheHardwareInfo();
}

// A later getter may fetch the service and display again, but the device facts stay empty until
// the next Initialize.
void KOVAHardwareManager::CleanUp() { HardwareCache() = Cache{}; }

const std::optional<HardwareInfo>& KOVAHardwareManager::Info() { return HardwareCache().Info; }

bool KOVAHardwareManager::TryCacheHardwareInfo() {
    // Uses the plain accessor, because the retrying one calls this function and would recurse.
    Cache& cache = HardwareCache();
    cache.HardwareService = Tamsel::Core::CoreServices::Get<Tamsel::Hardware::IHardwareService>();
    // Dropped first so that a display from an earlier service cannot outlive a failed lookup.
    cache.Display.reset();
    if (cache.HardwareService != nullptr) cache.HardwareService->TryGetDevice(cache.Display, 0);
    return cache.HardwareService != nullptr && cache.Display != nullptr;
}

int KOVAHardwareManager::GetActualMemory() {
    const Cache& cache = ReadyHardwareCache();
    // A service that reports an unknown device type is not relied on for memory either.
    if (cache.HardwareService != nullptr && cache.HardwareService->DeviceType() != Engine::DeviceType::Unknown)
        return cache.HardwareService->SystemMemorySize();
    return Engine::SystemInfo::systemMemorySize();
}

// Inclusive: a device with exactly `size` megabytes counts as at most that size.
bool KOVAHardwareManager::IsActualMemoryWorstOrEqualThen(int size) { return size >= GetActualMemory(); }

float KOVAHardwareManager::AspectRatio() {
    const Cache& cache = ReadyHardwareCache();
    return cache.Display != nullptr ? cache.Display->AspectRatio() : 0.0f;
}

Engine::DeviceType KOVAHardwareManager::DeviceType() {
    const Cache& cache = ReadyHardwareCache();
    return cache.HardwareService != nullptr ? cache.HardwareService->DeviceType() : Engine::DeviceType::Unknown;
}

float KOVAHardwareManager::DeviceScreenSize() {
    const Cache& cache = ReadyHardwareCache();
    return cache.Display != nullptr ? cache.Display->PhysicalSize() : 0.0f;
}

// Strict comparison: exactly 6.0 inches is not a tablet, and neither is the 0 returned without a
// display.
bool KOVAHardwareManager::IsTablet() { return DeviceScreenSize() > TABLET_MIN_SIZE; }

}  // namespace KOVA
