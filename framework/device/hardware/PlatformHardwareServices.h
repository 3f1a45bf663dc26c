// The hardware registries of the two phone platforms: the same detection as
// the generic registry, but the speaker, the storage and the photo library
// are the platform's own (Android's over its Java side; the second
// platform's, whose native calls do nothing).
#pragma once

#include "framework/device/hardware/HardwareService.h"

namespace Tamsel::Hardware {

class AndroidHardwareService final : public HardwareService {
public:
    explicit AndroidHardwareService(std::shared_ptr<Platform::IPermissionsService> permissions);

protected:
    Detected<ISpeaker> DetectSpeakers() override;
    /// Exactly one AndroidStorage.
    Detected<IStorage> DetectStorage() override;
    Detected<IPhotoLibrary> DetectPhotoLibrary() override;
};

class iOSHardwareService final : public HardwareService {
public:
    explicit iOSHardwareService(std::shared_ptr<Platform::IPermissionsService> permissions);

protected:
    Detected<ISpeaker> DetectSpeakers() override;
    Detected<IStorage> DetectStorage() override;
    Detected<IPhotoLibrary> DetectPhotoLibrary() override;
};

}  // namespace Tamsel::Hardware
