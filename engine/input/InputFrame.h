// The raw input of one frame as a source gives it: the fingers that are
// down, the mouse, the keys held, the back key and the motion sensors. The
// input turns a run of these into touches with phases and deltas, and into
// the per-frame "went down" and "went up" answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

/// A finger that is down (or lifted) this frame.
struct TouchPoint {
    int fingerId = 0;
    Vector2 position;
    int tapCount = 1;
    /// Unset: derived (a new id begins, a moved finger moves, else it is
    /// stationary). Ended and Canceled lift the finger here.
    std::optional<TouchPhase> phase;
    /// A scripted finger may name what it touches instead of a point: the
    /// source resolves the name to a screen point (empty: the position is
    /// the point).
    std::string target;

    friend bool operator==(const TouchPoint&, const TouchPoint&) = default;
};

/// A gyroscope sample.
struct GyroscopeReading {
    Quaternion attitude = Quaternion::identity;  // the device's orientation in space
    Vector3 gravity;                             // gravity in the device's frame
    Vector3 rotationRate;                        // radians per second about each axis
    Vector3 rotationRateUnbiased;                // the same with drift removed
    Vector3 userAcceleration;                    // the device's acceleration without gravity

    friend bool operator==(const GyroscopeReading&, const GyroscopeReading&) = default;
};

/// A compass sample.
struct CompassReading {
    float magneticHeading = 0.0f;  // degrees from magnetic north
    float trueHeading = 0.0f;      // degrees from geographic north
    float headingAccuracy = 0.0f;  // degrees of uncertainty
    Vector3 rawVector;             // the magnetic field in microteslas
    double timestamp = 0.0;        // seconds of the sample

    friend bool operator==(const CompassReading&, const CompassReading&) = default;
};

struct InputFrame {
    std::vector<TouchPoint> touches;        // fingers down this frame, in the source's order
    Vector3 mousePosition;                  // pixels, origin bottom left
    std::uint32_t mouseButtons = 0;         // bit i: mouse button i held
    Vector2 mouseScrollDelta;               // wheel movement this frame
    std::vector<KeyCode> keys;              // keys held this frame
    std::string text;                       // characters typed this frame, UTF-8
    bool back = false;                      // the back key held this frame
    Vector3 acceleration;                   // accelerometer, in g
    std::optional<GyroscopeReading> gyro;   // unset: the device has no gyroscope
    std::optional<CompassReading> compass;  // unset: the device has no compass

    /// Clears what lasts one frame only (fingers, buttons, keys, typed
    /// text, back, scroll); positions and sensor values stay.
    void ClearMomentary() {
        touches.clear();
        mouseButtons = 0;
        mouseScrollDelta = Vector2::zero;
        keys.clear();
        text.clear();
        back = false;
    }

    friend bool operator==(const InputFrame&, const InputFrame&) = default;
};

}  // namespace Engine
