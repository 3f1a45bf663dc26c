// The second platform's devices, whose native calls do nothing: a speaker
// at full volume, a storage that reports no space, and a photo library
// whose photos the native side delivers as base64 text (an empty text is a
// blank 1x1 photo; none repeats the last photo).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/device/hardware/IPhotoLibrary.h"
#include "framework/device/hardware/ISpeaker.h"
#include "framework/device/hardware/IStorage.h"

namespace Tamsel::Hardware {

class iOSSpeaker : public ISpeaker {
public:
    float Volume() const override { return 1.0f; }
    float VolumeRatio() const override { return 1.0f; }
    std::optional<std::string> AudioSource() const override { return std::string(); }
};

class iOSStorage : public IStorage {
public:
    std::int64_t AvailableFreeSpace() const override { return 0; }
    std::int64_t TotalSize() const override { return 0; }
};

/// The handlers and the last photo are shared by every instance.
class iOSPhotoLibrary : public IPhotoLibrary {
public:
    ImageEvent& ImageSelected() override;
    void OpenDeviceLibrary() override {}
    void SetPhotoGalleryImageMaxQuality(PhotoGalleryImageQuality) override {}
    std::shared_ptr<Engine::Texture2D> GetLastSelectedPhotoFromLibrary() override;

    /// What the native side delivers: a photo as base64 text, or none. A
    /// text that is no picture is logged and changes nothing.
    static void OnPhotoDelivered(const std::optional<std::string>& data);
};

}  // namespace Tamsel::Hardware
