#include "framework/device/platforms/AndroidPlatformService.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "engine/render/Screen.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/platforms/ActivityTouchEventProxy.h"
#include "framework/device/platforms/AndroidNativeDialog.h"
#include "framework/device/platforms/AndroidNativeSpinner.h"
#include "framework/device/platforms/AndroidStrictMode.h"

namespace Tamsel::Platform {

namespace {

void OnTouchCancelled() { Debugging::Detamsel::Log(AndroidPlatformService::LogTag, "OnTouchCancelled"); }

}  // namespace

std::string UpperFirst(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

AndroidPlatformService::AndroidPlatformService() {
    if (Engine::Application::isDevelopmentBuild()) {
        AndroidStrictMode::SetThreadPolicyDetectAll();
        AndroidStrictMode::SetVmPolicyDetectAll();
    }
    ActivityTouchEventProxy::TouchCancelled().Add(&OnTouchCancelled);
}

Engine::OperatingSystemFamily AndroidPlatformService::Family() const {
    return Engine::SystemInfo::operatingSystemFamily();
}

std::string AndroidPlatformService::Name() const { return Engine::SystemInfo::operatingSystem(); }

std::optional<Platform::Version> AndroidPlatformService::ParseRelease(std::string_view release) {
    std::string text(release);
    // Every current Android names its release by the major number alone.
    if (!text.empty() && text.find('.') == std::string::npos) text += ".0";
    return Platform::Version::TryParse(text);
}

std::optional<Platform::Version> AndroidPlatformService::Version() const {
    Engine::JavaClass version(VersionClassName);
    const auto release = version.GetStatic<std::string>("RELEASE");
    version.Dispose();
    return ParseRelease(release);
}

std::shared_ptr<INativeDialog> AndroidPlatformService::CreateNativeDialog() {
    return std::make_shared<AndroidNativeDialog>();
}

std::shared_ptr<INativeSpinner> AndroidPlatformService::CreateNativeSpinner() {
    return std::make_shared<AndroidNativeSpinner>();
}

Engine::JavaClass& AndroidPlatformService::JavaClass() {
    if (!m_JavaClass) m_JavaClass.emplace(JavaClassName);
    return *m_JavaClass;
}

bool AndroidPlatformService::IsInstalled(std::string_view id) {
    return JavaClass().CallStatic<bool>("isInstalled", id);
}

void AndroidPlatformService::LogNative(std::string_view tag, std::string_view message) {
    (void)JavaClass().CallStatic<bool>("logNative", tag, message);
}

void AndroidPlatformService::ClearData() { JavaClass().CallStatic("clearData", Engine::Application::identifier()); }

std::string AndroidPlatformService::GetExternalStorageDirectory() {
    return JavaClass().CallStatic<std::string>("GetExternalStorageDirectory");
}

std::string AndroidPlatformService::DeviceFamilyOf(std::string_view model, Engine::DeviceType type,
                                                   float screenInches) {
    if (type != Engine::DeviceType::Handheld) return "Unknown";
    std::string brand(model.substr(0, model.find(' ')));
    if (brand.empty()) brand = "Unknown";
    brand = UpperFirst(std::move(brand));
    return brand + (static_cast<double>(screenInches) >= TabletInches ? " Tablet" : " Phone");
}

std::string AndroidPlatformService::GetDeviceFamily() const {
    return DeviceFamilyOf(Engine::SystemInfo::deviceModel(), Engine::SystemInfo::deviceType(),
                          GetScreenSizeInchesRounded());
}

std::string AndroidPlatformService::GetDeviceType() const { return UpperFirst(Engine::SystemInfo::deviceModel()); }

float AndroidPlatformService::ScreenSizeInches(int width, int height, float dpi) {
    const std::int64_t w = width, h = height;
    const float diagonal = std::sqrt(static_cast<float>(h * h + w * w)) / dpi;
    if (!std::isfinite(diagonal)) return diagonal;
    // Two decimals, ties to even (the default rounding of nearbyint).
    return static_cast<float>(std::nearbyint(static_cast<double>(diagonal) * 100.0) / 100.0);
}

float AndroidPlatformService::GetScreenSizeInchesRounded() const {
    try {
        return ScreenSizeInches(Engine::Screen::width(), Engine::Screen::height(), Engine::Screen::dpi());
    } catch (const std::exception& e) {
        Debugging::Detamsel::LogError(LogTag, std::string("Failed to compute screen size: ") + e.what());
        return 0.0f;
    }
}

}  // namespace Tamsel::Platform
