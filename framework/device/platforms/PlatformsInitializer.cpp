#include "framework/device/platforms/PlatformsInitializer.h"

#include <memory>

#include "engine/Application.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/CoreTypes.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/userdata/AndroidBackupBridge.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/device/platforms/AndroidApplicationService.h"
#include "framework/device/platforms/AndroidPlatformService.h"
#include "framework/device/platforms/AndroidStylus.h"
#include "framework/device/platforms/DesktopApplicationService.h"
#include "framework/device/platforms/DesktopPlatformService.h"
#include "framework/device/platforms/DistributionService.h"
#include "framework/device/platforms/GoogleBackupInterop.h"
#include "framework/device/platforms/StorageInitializer.h"

namespace Tamsel::Platform {

void PlatformsInitializer::InitializeModule() {
    const auto settings = Settings() ? Settings() : Engine::DataAsset::CreateInstance<PlatformsSettings>();
    if (Engine::Application::platform() == Engine::RuntimePlatform::Android) {
        Core::CoreServices::Set<IApplicationService>(
            std::make_shared<AndroidApplicationService>(settings->ProductName()));
        Core::CoreServices::Set<IPlatformService>(std::make_shared<AndroidPlatformService>());
        UserData::AndroidBackupBridge::Set(GoogleBackupInterop::Bridge());
    } else {
        Core::CoreServices::Set<IApplicationService>(
            std::make_shared<DesktopApplicationService>(settings->ProductName()));
        Core::CoreServices::Set<IPlatformService>(std::make_shared<DesktopPlatformService>());
    }
    std::shared_ptr<Hardware::IHardwareService> hardware;
    if (settings->IsStylusEnabled() && Core::CoreServices::TryGet(hardware) && hardware)
        hardware->AddDevice<Hardware::IStylus>(std::make_shared<AndroidStylus>());
    Core::CoreServices::Set<IDistributionService>(
        std::make_shared<GoogleDistributionService>(settings->GooglePlayHost()));
    OnSuccess();
}

bool PlatformsInitializer::IsModuleInitialized() const {
    std::shared_ptr<IApplicationService> application;
    std::shared_ptr<IPlatformService> platform;
    return Core::CoreServices::TryGet(application) && application && Core::CoreServices::TryGet(platform) && platform;
}

void RegisterPlatformsTypes() {
    if (!Engine::FirstRegistration(&RegisterPlatformsTypes)) return;
    RegisterCoreTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<PlatformsSettings, Initialization::ModuleSettings>("Tamsel.Platform.PlatformsSettings");
    TypeRegistry::Register<PlatformsInitializer, Initialization::ModuleInitializer>(
        "Tamsel.Platform.PlatformsInitializer");
    TypeRegistry::Register<StorageInitializer, Initialization::ModuleInitializer>("Tamsel.Platform.StorageInitializer");
}

}  // namespace Tamsel::Platform
