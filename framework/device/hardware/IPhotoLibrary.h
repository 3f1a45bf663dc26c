// The device's photo library as a device of the hardware registry: the
// player opens it to pick a photo, which arrives later as a texture
// (ImageSelected) and stays the last selected one.
#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/content/EnumNames.h"
#include "framework/device/hardware/IHardwareDevice.h"

namespace Engine {
class Texture2D;
}

namespace Tamsel::Hardware {

#define TAMSEL_PHOTO_GALLERY_IMAGE_QUALITY(X) X(OneK, 0) X(TwoK, 1) X(ThreeK, 2) X(FourK, 3)
ENGINE_ENUM(PhotoGalleryImageQuality, int, TAMSEL_PHOTO_GALLERY_IMAGE_QUALITY)

class IPhotoLibrary : public IHardwareDevice {
public:
    using ImageEvent = Tamsel::Event<const std::shared_ptr<Engine::Texture2D>&>;

    /// Raised with the picked photo.
    virtual ImageEvent& ImageSelected() = 0;
    virtual void OpenDeviceLibrary() = 0;
    virtual void SetPhotoGalleryImageMaxQuality(PhotoGalleryImageQuality quality) = 0;
    virtual std::shared_ptr<Engine::Texture2D> GetLastSelectedPhotoFromLibrary() = 0;
};

}  // namespace Tamsel::Hardware
