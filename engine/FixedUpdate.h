// Fixed steps of simulated time, for code that must advance in equal steps
// whatever the frame time: each frame runs as many steps of
// `fixedDeltaTime` (0.02 s) as the scaled time of the frame allows, at most
// `maximumStepsPerFrame` of them (the rest of a long hitch is dropped), with
// the remainder carried to the next frame; a time scale of 0 runs none. The
// steps run first in the update phase of the frame loop, before any
// component's Update. Each step, with Time::deltaTime() equal to the step and
// Time::inFixedTimeStep() true, runs in this order: the behaviours'
// FixedUpdate hooks, the callbacks in the order they were added, the
// physics simulation (engine/physics), then the routines waiting for the
// fixed step (WaitForFixedUpdate).
//
// A callback is either tied to a behaviour (it runs only while that
// behaviour is active and enabled, and is forgotten when the behaviour is
// destroyed) or a listener of code that is no behaviour, run until removed.
#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

class Behaviour;

class FixedUpdate {
public:
    using Handle = std::uint64_t;

    static float fixedDeltaTime();
    /// Values of 0 or less (and non-finite ones) are refused with an error.
    static void setFixedDeltaTime(float seconds);
    static int maximumStepsPerFrame();
    /// At least 1.
    static void setMaximumStepsPerFrame(int steps);

    /// Adds a callback, called once per fixed step with the step's length.
    /// The frame step joins the loop on the first registration.
    static Handle Add(Behaviour* owner, std::function<void(float)> step);
    /// Adds a callback of code that is no behaviour: called once per fixed
    /// step until it is removed.
    static Handle AddListener(std::function<void(float)> step);
    static void Remove(Handle handle);
    static std::size_t Count();

    /// The steps a frame of `deltaTime` scaled seconds runs (the frame step
    /// calls this with Time::deltaTime()); returns how many ran.
    static int Advance(float deltaTime);
    /// Time carried over to the next frame.
    static float Accumulated();

    /// Engine use: puts the frame step into the loop when it is not there.
    static void EnsureFrameStep();
    /// Engine use: the physics simulation, run after the callbacks of each
    /// step. The physics library sets it once; a reset keeps it.
    static void SetSimulation(void (*simulate)(float step));
};

}  // namespace Engine
