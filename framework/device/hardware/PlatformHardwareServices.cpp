/*
 * Builds the registries of the two phone platforms on the shared detection, replacing the steps
 * for speaker, storage and photo library. Each constructor passes the permissions to the base with
 * detection deferred, then runs it itself. The overrides return either a list of one new device
 * or, for a speaker without audio support, none.
 */
#include "framework/device/hardware/PlatformHardwareServices.h"

#include "engine/SystemInfo.h"
#include "framework/device/hardware/AndroidDevices.h"
#include "framework/device/hardware/iOSDevices.h"

namespace Tamsel::Hardware {

AndroidHardwareService::AndroidHardwareService(std::shared_ptr<Platform::IPermissionsService> permissions)
    : HardwareService(std::move(permissions), DeferDetection{}) {
    // Must run here and not in the base constructor: while the base is being built, virtual calls
    // reach the base's own Detect methods, not the overrides below.
    DetectDevices();
}

HardwareService::Detected<ISpeaker> AndroidHardwareService::DetectSpeakers() {
    if (!Engine::SystemInfo::supportsAudio()) return std::nullopt;
    return std::vector<std::shared_ptr<ISpeaker>>{std::make_shared<AndroidSpeaker>()};
}

HardwareService::Detected<IStorage> AndroidHardwareService::DetectStorage() {
    return std::vector<std::shared_ptr<IStorage>>{std::make_shared<AndroidStorage>()};
}

HardwareService::Detected<IPhotoLibrary> AndroidHardwareService::DetectPhotoLibrary() {
    return std::vector<std::shared_ptr<IPhotoLibrary>>{std::make_shared<AndroidPhotoLibrary>()};
}

iOSHardwareService::iOSHardwareService(std::shared_ptr<Platform::IPermissionsService> permissions)
    : HardwareService(std::move(permissions), DeferDetection{}) {
    DetectDevices();
}

HardwareService::Detected<ISpeaker> iOSHardwareService::DetectSpeakers() {
    // None differs from an empty list: it marks the kind as one detection found nothing of.
    if (!Engine::SystemInfo::supportsAudio()) return std::nullopt;
    return std::vector<std::shared_ptr<ISpeaker>>{std::make_shared<iOSSpeaker>()};
}

HardwareService::Detected<IStorage> iOSHardwareService::DetectStorage() {
    return std::vector<std::shared_ptr<IStorage>>{std::make_shared<iOSStorage>()};
}

HardwareService::Detected<IPhotoLibrary> iOSHardwareService::DetectPhotoLibrary() {
    return std::vector<std::shared_ptr<IPhotoLibrary>>{std::make_shared<iOSPhotoLibrary>()};
}

}  // namespace Tamsel::Hardware
