/*
 * Answers the platform questions from the engine's system facts, asked anew on each call. It
 * borrows the release parsing, the screen diagonal and the capitalised model name from the Android
 * service's header, so a change there also changes the desktop's results. Each dialog or spinner
 * request makes a new object shared with the caller.
 */
#include "framework/device/platforms/DesktopPlatformService.h"

#include <cctype>

#include "engine/platform/PlatformEnums.h"
#include "engine/render/Screen.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/platforms/AndroidPlatformService.h"
#include "framework/device/platforms/DesktopNativeDialog.h"
#include "framework/device/platforms/DesktopNativeSpinner.h"

namespace Tamsel::Platform {

Engine::OperatingSystemFamily DesktopPlatformService::Family() const {
    return Engine::SystemInfo::operatingSystemFamily();
}

std::string DesktopPlatformService::Name() const { return Engine::SystemInfo::operatingSystem(); }

Engine::RuntimePlatform DesktopPlatformService::Type() const { return Engine::Application::platform(); }

// Only the text right after the first blank is read: "Linux 6.1.0-18-amd64" leaves
// "6.1.0-18-amd64", and the scan stops at the hyphen with "6.1.0". Text without a blank has no
// version.
std::optional<Platform::Version> DesktopPlatformService::VersionOf(std::string_view operatingSystem) {
    const std::size_t blank = operatingSystem.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    std::string_view rest = operatingSystem.substr(blank + 1);
    std::size_t end = 0;
    while (end < rest.size() && (std::isdigit(static_cast<unsigned char>(rest[end])) || rest[end] == '.')) ++end;
    // Dots left at the end are dropped, so "6.1.-rc" is parsed as "6.1".
    std::string_view digits = rest.substr(0, end);
    while (!digits.empty() && digits.back() == '.') digits.remove_suffix(1);
    // A release with more than four parts keeps its first four.
    std::size_t parts = 0, cut = digits.size();
    // Cuts at the fourth dot, the end of the fourth part: "10.0.19045.1.2" becomes "10.0.19045.1".
    // With fewer dots the cut stays at the full length.
    for (std::size_t at = 0; at < digits.size(); ++at)
        if (digits[at] == '.' && ++parts == 4) cut = at;
    return AndroidPlatformService::ParseRelease(digits.substr(0, cut));
}

std::optional<Platform::Version> DesktopPlatformService::Version() const {
    return VersionOf(Engine::SystemInfo::operatingSystem());
}

std::shared_ptr<INativeDialog> DesktopPlatformService::CreateNativeDialog() {
    return std::make_shared<DesktopNativeDialog>();
}

std::shared_ptr<INativeSpinner> DesktopPlatformService::CreateNativeSpinner() {
    return std::make_shared<DesktopNativeSpinner>();
}

void DesktopPlatformService::LogNative(std::string_view tag, std::string_view message) {
    Debugging::Detamsel::Log(tag, message);
}

std::string DesktopPlatformService::GetDeviceFamily() const {
    return Engine::EnumToString(Family()) + " " + Engine::EnumToString(Engine::SystemInfo::deviceType());
}

std::string DesktopPlatformService::GetDeviceType() const { return UpperFirst(Engine::SystemInfo::deviceModel()); }

float DesktopPlatformService::GetScreenSizeInchesRounded() const {
    return AndroidPlatformService::ScreenSizeInches(Engine::Screen::width(), Engine::Screen::height(),
                                                    Engine::Screen::dpi());
}

}  // namespace Tamsel::Platform
