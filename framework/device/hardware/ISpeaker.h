// The speaker as a device of the hardware registry: the volume, its ratio to
// the largest volume and the route the sound takes (the cross-promotion
// telemetry reports the last two).
#pragma once

#include <optional>
#include <string>

#include "framework/device/hardware/IHardwareDevice.h"

namespace Tamsel::Hardware {

class ISpeaker : public IHardwareDevice {
public:
    virtual float Volume() const = 0;
    virtual float VolumeRatio() const = 0;
    /// The route the sound takes; none when the device does not say.
    virtual std::optional<std::string> AudioSource() const = 0;
};

}  // namespace Tamsel::Hardware
