// The mark of every device the hardware registry holds: each kind of device
// (display, storage, speaker, ...) is an interface that extends it.
#pragma once

namespace Tamsel::Hardware {

class IHardwareDevice {
public:
    virtual ~IHardwareDevice() = default;
};

}  // namespace Tamsel::Hardware
