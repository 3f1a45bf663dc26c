/*
 * Keeps one process-wide stylus state that every AndroidStylus object reads. The first constructor
 * adds Update to the player loop; Update reads the activity's fields, turns tilt and orientation
 * into altitude and azimuth, and stores them. The accessors only return the stored values, so they
 * stay the same between two updates and are 0 before the first. Tilt is computed on demand from
 * the stored angles, which Update keeps inside the ranges that ToUnitCirclePoint accepts.
 */
#include "framework/device/platforms/AndroidStylus.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/math/Mathf.h"
#include "engine/platform/JavaBridge.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/utilities/PlayerLoopHooks.h"

namespace Tamsel::Platform {

namespace {

struct StylusState {
    float altitudeAngle = 0.0f;
    float azimuthAngle = 0.0f;
    Engine::Vector2 position;
    float pressure = 0.0f;
    std::optional<Engine::JavaObject> activity;
    bool hooked = false;
    bool warnedOutOfRange = false;
};

StylusState& StylusStatics() {
    static StylusState s_State;
    static const bool s_Hooked = [] {
        // The reset replaces the whole state: the cached activity is dropped, the warning may
        // appear again, and hooked turns false so that the next constructor adds the step again.
        Engine::Application::AddResetHook("Tamsel.Platform.AndroidStylus", [] { s_State = {}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

// The activity, fetched once; a null handle off Android or without one.
const Engine::JavaObject& Activity(StylusState& state) {
    // The empty handle is stored first, so a null result is cached too and the lookup is not
    // repeated every frame.
    if (!state.activity) {
        state.activity.emplace();
        if (Engine::Application::platform() == Engine::RuntimePlatform::Android)
            state.activity = Engine::JavaClass::CurrentActivity();
    }
    return *state.activity;
}

float ReadField(const Engine::JavaObject& activity, std::string_view field) {
    return activity ? activity.Get<float>(field) : 0.0f;
}

}  // namespace

AndroidStylus::AndroidStylus() {
    StylusState& state = StylusStatics();
    if (state.hooked) return;
    Utilities::PlayerLoopHooks::AddSubsystem(Engine::PlayerLoopPhase::PreUpdate, HookTag, &AndroidStylus::Update);
    state.hooked = true;
}

float AndroidStylus::AltitudeOf(float tilt) {
    // A tilt of about 0 counts as no reading and gives 0, not HalfPI. Otherwise a tilt of 0.5
    // gives about 1.07.
    if (Engine::Mathf::Approximately(tilt, 0.0f)) return 0.0f;
    return HalfPI - tilt;
}

float AndroidStylus::AzimuthOf(float orientation) {
    if (Engine::Mathf::Approximately(orientation, 0.0f)) return 0.0f;
    // Maps [-pi, pi] onto [0, 1], clamping anything outside, before the quarter turn is added and
    // wrapped. An orientation of -pi gives t = 0 and an azimuth of HalfPI; one of -HalfPI gives t
    // = 0.25 and an azimuth of about pi.
    const float t = std::clamp((orientation + std::numbers::pi_v<float>) / TwoPI, 0.0f, 1.0f);
    const float a = t * TwoPI;
    return std::fmod(std::fmod(a + HalfPI, TwoPI) + TwoPI, TwoPI);
}

void AndroidStylus::Update() {
    StylusState& state = StylusStatics();
    const Engine::JavaObject& activity = Activity(state);
    float altitude = AltitudeOf(ReadField(activity, "mStylusTilt"));
    // NaN fails both comparisons and would pass through clamp unchanged, so it is tested by itself
    // and stored as 0.
    if (altitude < 0.0f || altitude > HalfPI || std::isnan(altitude)) {
        if (!state.warnedOutOfRange)
            Debugging::Detamsel::LogWarning(
                LogTag, fmt::format("The stylus altitude {0} is outside [0, {1}]; it is clamped.", altitude, HalfPI));
        state.warnedOutOfRange = true;
        altitude = std::isnan(altitude) ? 0.0f : std::clamp(altitude, 0.0f, HalfPI);
    }
    state.altitudeAngle = altitude;
    const float orientation = ReadField(activity, "mStylusOrientation");
    state.azimuthAngle = std::isnan(orientation) ? 0.0f : AzimuthOf(orientation);
    state.position = Engine::Vector2(ReadField(activity, "mStylusPositionX"), ReadField(activity, "mStylusPositionY"));
    state.pressure = ReadField(activity, "mStylusPressure");
    // Must come after the last field read, since it clears the values on the Java side.
    if (activity) activity.Call("resetStylus");
}

float AndroidStylus::AltitudeAngle() const { return StylusStatics().altitudeAngle; }
float AndroidStylus::AzimuthAngle() const { return StylusStatics().azimuthAngle; }
Engine::Vector2 AndroidStylus::Position() const { return StylusStatics().position; }
float AndroidStylus::Pressure() const { return StylusStatics().pressure; }
Engine::Vector2 AndroidStylus::Tilt() const { return ToUnitCirclePoint(AltitudeAngle(), AzimuthAngle()); }

Engine::Vector2 AndroidStylus::ToUnitCirclePoint(float altitude, float azimuth) {
    // Written as a negated range test so that NaN is refused as well.
    if (!(altitude >= 0.0f && altitude <= HalfPI)) throw ArgumentOutOfRangeException("altitude");
    if (!(azimuth >= 0.0f && azimuth <= TwoPI)) throw ArgumentOutOfRangeException("azimuth");
    // Both angles at 0 is the state without a reading, so it gives the centre instead of the point
    // (1, 0) that the formula below would give.
    if (Engine::Mathf::Approximately(altitude, 0.0f) && Engine::Mathf::Approximately(azimuth, 0.0f))
        return Engine::Vector2(0.0f, 0.0f);
    // The length falls linearly as the pen rises: altitude 0 gives 1, pi/4 gives 0.5 and HalfPI
    // gives 0. With an azimuth of HalfPI, pi/4 ends as about (0, -0.5), because y is negated.
    const float r = std::clamp((altitude - HalfPI) / -HalfPI, 0.0f, 1.0f);
    return Engine::Vector2(std::cos(azimuth) * r, -std::sin(azimuth) * r);
}

std::string AndroidStylus::ToString() const {
    const Engine::Vector2 position = Position(), tilt = Tilt();
    return fmt::format("AndroidStylus ({0}={1}, {2}={3}, {4}=({5}, {6}), {7}={8}, {9}=({10}, {11}))", "AltitudeAngle",
                       AltitudeAngle(), "AzimuthAngle", AzimuthAngle(), "Position", position.x, position.y, "Pressure",
                       Pressure(), "Tilt", tilt.x, tilt.y);
}

}  // namespace Tamsel::Platform
