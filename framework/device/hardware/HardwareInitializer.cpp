/*
 * Start-up runs through InitializeModule: it takes the permissions service from CoreServices, has
 * CreateService pick a registry for the platform, publishes that, configures the first display and
 * logs the result. CreateService and ConfigureDisplay are static and keep no state between calls.
 * RegisterHardwareTypes stands apart and makes the settings and initializer types known to the
 * type registry.
 */
#include "framework/device/hardware/HardwareInitializer.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/PlatformHardwareServices.h"
#include "framework/device/permissions/IPermissionsService.h"
#include "framework/device/permissions/PermissionsInitializer.h"

namespace Tamsel::Hardware {

namespace {
constexpr const char* kLogTag = "HardwareInitializer";
}  // namespace

// The editor test sits in the default case, so it counts only on platforms not named above it. A
// null result is reported by InitializeModule through Fail.
std::shared_ptr<HardwareService> HardwareInitializer::CreateService(
    std::shared_ptr<Platform::IPermissionsService> permissions) {
    if (permissions == nullptr) throw ArgumentNullException("permissions");
    switch (Engine::Application::platform()) {
        case Engine::RuntimePlatform::Android:
            return std::make_shared<AndroidHardwareService>(std::move(permissions));
        case Engine::RuntimePlatform::IPhonePlayer:
            return std::make_shared<iOSHardwareService>(std::move(permissions));
        case Engine::RuntimePlatform::LinuxPlayer:
            // The headless app on this machine: the generic registry, as in the engine's editor.
            return std::make_shared<HardwareService>(std::move(permissions));
        default:
            return Engine::Application::isEditor() ? std::make_shared<HardwareService>(std::move(permissions))
                                                   : nullptr;
    }
}

// Each profile in the list is copied into a shared object of its own, so the display does not
// depend on the settings' lifetime. GenericDisplay spots duplicates by pointer, so a second call
// on the same display adds the profiles again.
void HardwareInitializer::ConfigureDisplay(IDisplay* display, const HardwareSettings* settings) {
    if (display == nullptr) throw ArgumentNullException("display");
    if (settings == nullptr) throw ArgumentNullException("settings");
    display->SetMaxAspectRatio(settings->MaxAspectRatio());
    display->SetMinAspectRatio(settings->MinAspectRatio());
    display->SetSplitScreenAspectProfile(
        std::make_shared<const ScreenAspectProfile>(settings->SplitScreenAspectProfile()));
    for (const ScreenAspectProfile& profile : settings->ScreenAspectProfiles())
        display->AddProfile(std::make_shared<const ScreenAspectProfile>(profile));
}

void HardwareInitializer::InitializeModule() {
    const auto service = CreateService(Core::CoreServices::Get<Platform::IPermissionsService>());
    if (service == nullptr) Fail("This platform has no hardware registry.");
    // Published before the display is configured, so IsModuleInitialized can find the registry
    // ahead of OnSuccess.
    Core::CoreServices::Set<IHardwareService>(service);
    std::shared_ptr<IDisplay> display;
    if (service->TryGetDevice(display, 0) && Settings()) ConfigureDisplay(display.get(), Settings().get());
    std::string devices;
    for (const std::string& line : service->DescribeDevices()) devices += (devices.empty() ? "" : ", ") + line;
    if (display != nullptr) {
        // Read after ConfigureDisplay, so the limits show: a generic 1920 x 1080 display with a
        // maximum aspect of 1.5 has an area of 1620 x 1080 at 150, 0.
        const DisplayResolution size = display->Resolution();
        const Engine::Rect area = display->ContentArea();
        devices += fmt::format("; the display {0} x {1} with its content area {2} x {3} at {4}, {5}", size.Width,
                               size.Height, area.width, area.height, area.x, area.y);
    }
    Debugging::Detamsel::Log(kLogTag, "Devices registered: " + devices + ".");
    OnSuccess();
}

// Asks CoreServices rather than a flag, so a registry set by other code counts too.
bool HardwareInitializer::IsModuleInitialized() const {
    std::shared_ptr<IHardwareService> service;
    return Core::CoreServices::TryGet(service);
}

void RegisterHardwareTypes() {
    // The function's own address is the key; a repeat call ends here, before the permissions'
    // types are reached.
    if (!Engine::FirstRegistration(&RegisterHardwareTypes)) return;
    Platform::RegisterPermissionsTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<HardwareSettings, Initialization::ModuleSettings>("Tamsel.Hardware.HardwareSettings");
    TypeRegistry::Register<HardwareInitializer, Initialization::ModuleInitializer>(
        "Tamsel.Hardware.HardwareInitializer");
}

}  // namespace Tamsel::Hardware
