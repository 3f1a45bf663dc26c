// The stylus as a device of the hardware registry: its angles in radians,
// its position in pixels, its pressure and its tilt. The platforms module
// adds it when its settings enable one.
#pragma once

#include "engine/math/Vector2.h"
#include "framework/device/hardware/IHardwareDevice.h"

namespace Tamsel::Hardware {

class IStylus : public IHardwareDevice {
public:
    virtual float AltitudeAngle() const = 0;
    virtual float AzimuthAngle() const = 0;
    virtual Engine::Vector2 Position() const = 0;
    virtual float Pressure() const = 0;
    virtual Engine::Vector2 Tilt() const = 0;
};

}  // namespace Tamsel::Hardware
