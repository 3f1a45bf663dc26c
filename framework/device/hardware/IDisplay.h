// The hardware registry's devices, and the display: its resolution, density,
// physical size and the content area that keeps the supported aspect ratios.
#pragma once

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
    /// The largest rectangle centred in the resolution whose width-to-height
    /// ratio is the display's, clamped to its supported range, in pixels.
    virtual Engine::Rect ContentArea() const = 0;
    /// Raised with the display when its content area's ratio changes.
    virtual DisplayEvent& AspectRatioChanged() = 0;
};

}  // namespace Tamsel::Hardware
