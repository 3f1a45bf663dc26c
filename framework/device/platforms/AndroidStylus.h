// The stylus on Android, a device of the hardware registry: its state is the
// activity's (fields mStylusTilt, mStylusOrientation, mStylusPositionX and
// Y, mStylusPressure), read once a frame before the frame's update (a
// pre-update step added on the first use of the class), after which the
// activity's resetStylus() clears them. Without an activity every read is 0.
// The altitude is HalfPI minus the tilt (HalfPI: the pen upright, 0: flat or
// no tilt); the azimuth turns the activity's orientation in [-pi, pi] into
// [0, 2 pi), a quarter turn on. An altitude the activity reports outside
// [0, HalfPI] is clamped, with one warning a run.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "framework/device/hardware/IStylus.h"

namespace Tamsel::Platform {

class AndroidStylus : public Hardware::IStylus {
public:
    static constexpr float HalfPI = 1.5707964f;
    static constexpr float TwoPI = 6.2831855f;
    static constexpr std::string_view HookTag = "Tamsel.Platform.AndroidStylus";
    static constexpr std::string_view LogTag = "AndroidStylus";

    /// Adds the per-frame read on the first use of the class.
    AndroidStylus();

    float AltitudeAngle() const override;
    float AzimuthAngle() const override;
    Engine::Vector2 Position() const override;
    float Pressure() const override;
    Engine::Vector2 Tilt() const override;
    std::string ToString() const;

    /// The direction of a pen as a point in the unit circle: length 1 for a
    /// pen lying flat, 0 for one upright. An altitude outside [0, HalfPI]
    /// raises ArgumentOutOfRangeException("altitude"), an azimuth outside
    /// [0, TwoPI] one naming "azimuth".
    static Engine::Vector2 ToUnitCirclePoint(float altitude, float azimuth);
    /// The altitude of the activity's tilt.
    static float AltitudeOf(float tilt);
    /// The azimuth of the activity's orientation.
    static float AzimuthOf(float orientation);
    /// Reads the activity's fields and resets them (the per-frame step).
    static void Update();
};

}  // namespace Tamsel::Platform
