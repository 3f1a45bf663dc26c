// The display as a device of the hardware registry: its resolution and
// aspect, the content area that keeps the app's aspect between a minimum
// and a maximum (bands above and below, or left and right), the safe area,
// the density and physical size, the orientation, and the aspect profiles
// that choose where the screen may rotate. Rectangles are x, y, width and
// height in pixels; aspects are width over height.
#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderEnums.h"
#include "framework/device/hardware/IHardwareDevice.h"

namespace Tamsel::Hardware {

/// The orientations a screen may rotate to for a range of aspects.
class IScreenAspectProfile {
public:
    virtual ~IScreenAspectProfile() = default;
    /// Lets the screen rotate as the profile says.
    virtual void Apply() const = 0;
    /// Whether the aspect is within the profile's range.
    virtual bool IsApplicable(float aspect) const = 0;
};

/// Width and height in pixels.
struct DisplayResolution {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const DisplayResolution&, const DisplayResolution&) = default;
};

class IDisplay : public IHardwareDevice {
public:
    using DisplayEvent = Tamsel::Event<IDisplay*>;

    /// Raised with the display the frame after its aspect changed.
    virtual DisplayEvent& AspectRatioChanged() = 0;
    virtual float AspectRatio() const = 0;
    virtual float Brightness() const = 0;
    virtual Engine::Rect ContentArea() const = 0;
    /// AspectRatio kept between MinAspectRatio and MaxAspectRatio.
    virtual float ContentAspectRatio() const = 0;
    /// The content area's diagonal, in inches.
    virtual float ContentPhysicalSize() const = 0;
    /// The part of the content area inside the safe area.
    virtual Engine::Rect ContentSafeArea() const = 0;
    virtual std::vector<Engine::Rect> Cutouts() const = 0;
    /// Dots per inch.
    virtual float DensityDpi() const = 0;
    /// 3 at 400 dpi or more, 2 at 326 or more, 1 at 163 or less, else 0.
    virtual float DensityScale() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void SetIsFullScreen(bool fullScreen) = 0;
    virtual bool IsLandscape() const = 0;
    virtual bool IsMain() const = 0;
    /// A portrait orientation with an aspect below 1.
    virtual bool IsPortrait() const = 0;
    virtual float MaxAspectRatio() const = 0;
    /// A value below 0 is stored as 0.
    virtual void SetMaxAspectRatio(float aspect) = 0;
    virtual float MinAspectRatio() const = 0;
    virtual void SetMinAspectRatio(float aspect) = 0;
    virtual float NativeAspectRatio() const = 0;
    virtual DisplayResolution NativeResolution() const = 0;
    virtual Engine::ScreenOrientation Orientation() const = 0;
    /// The diagonal of the resolution, in inches; 0 without a density.
    virtual float PhysicalSize() const = 0;
    virtual DisplayResolution Resolution() const = 0;
    virtual void SetResolution(DisplayResolution resolution) = 0;
    virtual Engine::Rect SafeArea() const = 0;
    virtual int SleepTimeout() const = 0;
    virtual void SetSleepTimeout(int seconds) = 0;
    virtual std::shared_ptr<const IScreenAspectProfile> SplitScreenAspectProfile() const = 0;
    virtual void SetSplitScreenAspectProfile(std::shared_ptr<const IScreenAspectProfile> profile) = 0;
    /// Adds a profile unless it is listed (a null profile raises
    /// ArgumentNullException("profile")).
    virtual void AddProfile(std::shared_ptr<const IScreenAspectProfile> profile) = 0;
};

}  // namespace Tamsel::Hardware
