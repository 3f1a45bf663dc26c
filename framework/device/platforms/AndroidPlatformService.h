// The platform service on Android: the system facts from the engine, the
// release from android.os.Build$VERSION, the app tests and native logging of
// the Java side's AndroidPlatform, native dialogs and the spinner over the
// Java side. Made, in a development build it turns on the strict mode, and
// it listens to the activity's touch cancels (installing the touch proxy).
// Errors of the Java side reach the caller.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/JavaBridge.h"
#include "framework/device/platforms/EngineUriHandler.h"
#include "framework/device/platforms/IPlatformService.h"

namespace Tamsel::Platform {

class AndroidPlatformService : public IPlatformService {
public:
    static constexpr std::string_view JavaClassName = "com.tamsel.platforms.android.AndroidPlatform";
    static constexpr std::string_view VersionClassName = "android.os.Build$VERSION";
    static constexpr std::string_view LogTag = "AndroidPlatformService";
    /// The screen diagonal from which a handheld counts as a tablet.
    static constexpr double TabletInches = 6.9;

    AndroidPlatformService();

    Engine::OperatingSystemFamily Family() const override;
    std::string Name() const override;
    Engine::RuntimePlatform Type() const override { return Engine::RuntimePlatform::Android; }
    IUriHandler& UriHandler() override { return m_UriHandler; }
    std::optional<Platform::Version> Version() const override;
    std::shared_ptr<INativeDialog> CreateNativeDialog() override;
    std::shared_ptr<INativeSpinner> CreateNativeSpinner() override;
    bool IsInstalled(std::string_view id) override;
    void LogNative(std::string_view tag, std::string_view message) override;
    void OpenAppSettings() override {}
    std::string GetDeviceFamily() const override;
    std::string GetDeviceType() const override;
    float GetScreenSizeInchesRounded() const override;

    /// Asks the Java side to clear the app's data.
    void ClearData();
    std::string GetExternalStorageDirectory();
    /// The handle on the Java class, made on first use and kept.
    Engine::JavaClass& JavaClass();

    /// A release text as a version: "10.0.1" as it stands, a bare major
    /// number ("13") as that major with minor 0; none for anything else.
    static std::optional<Platform::Version> ParseRelease(std::string_view release);
    /// The label for a device model on a device of the type with a screen of
    /// the size: the model's first word with its first letter in upper case
    /// ("Unknown" when it is empty) and " Tablet" from TabletInches up, else
    /// " Phone"; "Unknown" for a device that is not a handheld.
    static std::string DeviceFamilyOf(std::string_view model, Engine::DeviceType type, float screenInches);
    /// The diagonal in inches of a screen of the pixel size and density,
    /// to two decimals, ties to even (infinite at 0 dpi).
    static float ScreenSizeInches(int width, int height, float dpi);

private:
    EngineUriHandler m_UriHandler;
    std::optional<Engine::JavaClass> m_JavaClass;
};

/// The text with its first character in upper case (ASCII).
std::string UpperFirst(std::string text);

}  // namespace Tamsel::Platform
