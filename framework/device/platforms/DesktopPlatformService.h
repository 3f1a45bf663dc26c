// The platform service of the desktop the app runs on (Linux): the family
// and the name from the engine's system facts, the version read from the
// operating-system text ("Linux 6.1.0-18-amd64 ..." gives 6.1.0), the
// device family label "<family> <device type>" ("Linux Desktop"), and
// native dialogs and a spinner that log what a phone would show. No other
// app is ever installed; native logging is the framework's log.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/device/platforms/EngineUriHandler.h"
#include "framework/device/platforms/IPlatformService.h"

namespace Tamsel::Platform {

class DesktopPlatformService : public IPlatformService {
public:
    Engine::OperatingSystemFamily Family() const override;
    std::string Name() const override;
    Engine::RuntimePlatform Type() const override;
    IUriHandler& UriHandler() override { return m_UriHandler; }
    std::optional<Platform::Version> Version() const override;
    std::shared_ptr<INativeDialog> CreateNativeDialog() override;
    std::shared_ptr<INativeSpinner> CreateNativeSpinner() override;
    bool IsInstalled(std::string_view) override { return false; }
    void LogNative(std::string_view tag, std::string_view message) override;
    void OpenAppSettings() override {}
    std::string GetDeviceFamily() const override;
    std::string GetDeviceType() const override;
    float GetScreenSizeInchesRounded() const override;

    /// The version in an operating-system text: the first run of digits and
    /// dots after the system's name, as a version (a bare major number as
    /// that major with minor 0); none when there is none.
    static std::optional<Platform::Version> VersionOf(std::string_view operatingSystem);

private:
    EngineUriHandler m_UriHandler;
};

}  // namespace Tamsel::Platform
