// The engine's clock. Frames are advanced explicitly by the application
// (Application::Tick), so every run is repeatable: nothing here reads the
// wall clock. Scaled time stops when the time scale is 0; unscaled and real
// time go on.
#pragma once

namespace Engine {

class Time {
public:
    /// Scaled seconds of the current frame; inside a fixed step, the step's length.
    static float deltaTime();
    /// True while a fixed step runs (engine/FixedUpdate.h).
    static bool inFixedTimeStep();
    /// Scaled seconds of simulated time the fixed steps have covered.
    static float fixedTime();
    /// Seconds of the current frame, ignoring the time scale.
    static float unscaledDeltaTime();
    /// Scaled seconds since start-up, at the start of this frame.
    static float time();
    static double timeAsDouble();
    /// Unscaled seconds since start-up, at the start of this frame.
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    /// Real seconds since start-up (the sum of the real frame times given).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    /// Frames begun since start-up (0 before the first frame).
    static int frameCount();

    static float timeScale();
    /// Negative values are taken as 0.
    static void setTimeScale(float scale);

    /// Longest scaled frame time handed out (long hitches are cut to this).
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);

    /// Starts a new frame: called by the application once per tick. `realDelta`
    /// is the real time that passed, `frameDelta` the frame time to simulate.
    static void BeginFrame(float frameDelta, float realDelta);
    /// Engine use: a fixed step of `step` seconds begins or ends.
    static void BeginFixedStep(float step);
    static void EndFixedStep();
    /// Back to start-up values.
    static void Reset();
};

}  // namespace Engine
