// The input of the current frame, readable by anyone: touches, the mouse,
// keys and the back key, the accelerometer, gyroscope and compass. At the
// start of each frame (the first step of the frame loop) the input takes the
// frame's raw input from its source and derives the touch phases and deltas
// and the "went down this frame" and "went up this frame" answers; nothing
// changes during the frame. Without a source nothing is pressed and no
// finger is down.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/IInputSource.h"
#include "engine/input/InputFrame.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

/// The gyroscope: its values read as rest (identity attitude, zero rates)
/// while it is off or the device has none.
class Gyroscope {
public:
    bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled) { m_Enabled = enabled; }
    /// Seconds between samples the game asks for (stored; the source decides).
    float updateInterval() const { return m_UpdateInterval; }
    void setUpdateInterval(float seconds) { m_UpdateInterval = seconds; }

    Quaternion attitude() const;
    Vector3 gravity() const;
    Vector3 rotationRate() const;
    Vector3 rotationRateUnbiased() const;
    Vector3 userAcceleration() const;

private:
    friend class Input;
    const GyroscopeReading* Live() const;
    bool m_Enabled = false;
    float m_UpdateInterval = 0.0166667f;
};

/// The compass: its values read zero while it is off or the device has none.
class Compass {
public:
    bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled) { m_Enabled = enabled; }

    float magneticHeading() const;
    float trueHeading() const;
    float headingAccuracy() const;
    Vector3 rawVector() const;
    double timestamp() const;

private:
    friend class Input;
    const CompassReading* Live() const;
    bool m_Enabled = false;
};

class Input {
public:
    /// The frame-loop step that takes each frame's input (first in the pre-update phase).
    static constexpr std::string_view kLatchStepTag = "Engine.InputLatch";
    static constexpr int kMouseButtonCount = 7;

    // Touches, in the order the source lists the fingers (fingers that went
    // away without a word end at their last position, after the others).
    static int touchCount();
    static const std::vector<Touch>& touches();
    /// Throws std::invalid_argument ("Index out of bounds.") for an index
    /// outside [0, touchCount()).
    static Touch GetTouch(int index);
    /// With multi-touch off only the first finger down is reported.
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool enabled);
    static bool touchSupported() { return !isDesktop(); }

    // The mouse.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent() { return isDesktop(); }
    /// Held this frame; buttons outside [0, 6] are never held.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Keys. Mouse0 to Mouse6 are the mouse buttons; Escape is also the back key.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    /// The characters typed this frame (UTF-8), for text fields.
    static const std::string& inputString();

    // The back key (a phone's back button; Escape on a keyboard).
    static bool GetBackButton();
    static bool GetBackButtonDown();
    static bool GetBackButtonUp();

    // Sensors.
    static Vector3 acceleration();
    static Gyroscope& gyro();
    static Compass& compass();
    static bool isGyroAvailable();

    /// The mouse path (a desktop) rather than touches: the override when set,
    /// else the source's answer, else true unless the platform is a phone.
    static bool isDesktop();
    static void setDesktopOverride(std::optional<bool> desktop);

    /// Where each frame's input comes from; null for none. Setting a source
    /// makes sure the frame loop takes input every frame.
    static void SetSource(std::shared_ptr<IInputSource> source);
    static const std::shared_ptr<IInputSource>& source();

    /// Takes the frame's input from the source now. The frame loop calls it
    /// once at the start of each frame.
    static void Latch();
    /// The raw input taken at the last latch.
    static const InputFrame& latchedFrame();

    /// Nothing held, no source, default settings.
    static void Reset();
};

}  // namespace Engine
