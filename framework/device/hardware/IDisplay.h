// The hardware registry's devices, and the display: its resolution, density,
// physical size and the content area that keeps the supported aspect ratios.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/math/Rect.h"

namespace Tamsel::Hardware {

/// Any device the hardware service knows.
class IDevice {
public:
    virtual ~IDevice() = default;
};

/// Width and height in pixels.
struct DisplayResolution {
    int Width = 0;
    int Height = 0;
};

class IDisplay : public IDevice {
public:
    using DisplayEvent = Tamsel::Event<IDisplay*>;

    virtual DisplayResolution Resolution() const = 0;
    /// Dots per inch.
    virtual float DensityDpi() const = 0;
    /// The diagonal, in inches.
    virtual float PhysicalSize() const = 0;
    /// Width over height of the resolution; 0 without a height.
    virtual float AspectRatio() const {
        const DisplayResolution resolution = Resolution();
        return resolution.Height > 0 ? static_cast<float>(resolution.Width) / static_cast<float>(resolution.Height)
                                     : 0.0f;
    }
    /// The largest rectangle centred in the resolution whose width-to-height
    /// ratio is the display's, clamped to its supported range, in pixels.
    virtual Engine::Rect ContentArea() const = 0;
    /// The overlap of the content area and the screen's safe area, in pixels.
    virtual Engine::Rect ContentSafeArea() const = 0;
    /// The screen's cutout rectangles, in pixels.
    virtual std::vector<Engine::Rect> Cutouts() const = 0;
    /// 3 at 400 dpi or more, 2 at 326 or more, 1 at 163 or less, else 0.
    virtual int DensityScale() const = 0;
    /// Raised with the display when its content area's ratio changes.
    virtual DisplayEvent& AspectRatioChanged() = 0;
};

}  // namespace Tamsel::Hardware
