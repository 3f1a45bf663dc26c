// What the operating system tells the app: its family, name, runtime
// platform and version, a device family label for the analytics ("Samsung
// Tablet"), the device type, whether another app is installed, native
// logging, a URI opener, and factories of native dialogs and the spinner.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/SystemInfo.h"
#include "framework/core/platform/Version.h"
#include "framework/device/platforms/INativeDialog.h"
#include "framework/device/platforms/INativeSpinner.h"
#include "framework/device/platforms/IUriHandler.h"

namespace Tamsel::Platform {

class IPlatformService {
public:
    virtual ~IPlatformService() = default;

    virtual Engine::OperatingSystemFamily Family() const = 0;
    virtual std::string Name() const = 0;
    virtual Engine::RuntimePlatform Type() const = 0;
    virtual IUriHandler& UriHandler() = 0;
    /// The operating system's version; none when its text is no version.
    virtual std::optional<Platform::Version> Version() const = 0;
    virtual std::shared_ptr<INativeDialog> CreateNativeDialog() = 0;
    virtual std::shared_ptr<INativeSpinner> CreateNativeSpinner() = 0;
    virtual bool IsInstalled(std::string_view id) = 0;
    virtual void LogNative(std::string_view tag, std::string_view message) = 0;
    virtual void OpenAppSettings() = 0;
    virtual std::string GetDeviceFamily() const = 0;
    virtual std::string GetDeviceType() const = 0;
    virtual float GetScreenSizeInchesRounded() const = 0;
};

}  // namespace Tamsel::Platform
