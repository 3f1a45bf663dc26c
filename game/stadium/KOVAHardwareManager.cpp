/*
 * Keeps one snapshot of the device's platform, identifier and screen. Initialize fills it, Info
 * lends it out by reference and CleanUp empties it; all three go through Cache, whose first call
 * also registers the reset hook.
 */
#include "game/stadium/KOVAHardwareManager.h"

#include "engine/render/Screen.h"

namespace KOVA {

namespace {

std::optional<HardwareInfo>& Cache() {
    static std::optional<HardwareInfo> s_Info;
    static bool s_HookAdded = false;
    // The hook resets only s_Info; the flag stays set, so the hook is added once however often
    // Cache is called.
    if (!s_HookAdded) {
        s_HookAdded = true;
        Engine::Application::AddResetHook("KOVA.KOVAHardwareManager", [] { s_Info.reset(); });
    }
    return s_Info;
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
    Cache() = std::move(info);
}

void KOVAHardwareManager::CleanUp() { Cache().reset(); }

const std::optional<HardwareInfo>& KOVAHardwareManager::Info() { return Cache(); }

}  // namespace KOVA
