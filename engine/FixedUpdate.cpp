/*
 * Turns uneven frame times into equal steps by saving up time and spending it one step at a time.
 * Registering a callback also puts a frame step into the player loop, which calls Advance with the
 * scaled frame time. Settings, saved time and callbacks share one state object that an application
 * reset returns to its defaults, while the simulation pointer survives. No lock guards that state.
 */
#include "engine/FixedUpdate.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/PlayerLoop.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace Engine {

namespace {

// A listener and a callback whose behaviour is gone both have a null owner; `owned` tells them
// apart, so that Advance drops only the second.
struct FixedUpdateEntry {
    FixedUpdate::Handle handle = 0;
    Ref<Behaviour> owner;  // null for a listener
    bool owned = false;    // tied to `owner`: dropped when it goes
    std::function<void(float)> step;
};

// The simulation the physics library installs; outside the reset state, as
// the library's registration is.
void (*s_Simulation)(float) = nullptr;

struct FixedUpdateState {
    float fixedDeltaTime = 0.02f;
    int maximumSteps = 8;
    float accumulated = 0.0f;
    // Starts at 1 because 0 is the answer for a refused registration. A reset starts the numbering
    // again, so a handle must not be kept across one.
    FixedUpdate::Handle nextHandle = 1;
    std::vector<FixedUpdateEntry> entries;
};

FixedUpdateState& FixedUpdateStatics() {
    static FixedUpdateState s_State;
    static const bool s_Hooked = [] {
        Application::AddResetHook("Engine.FixedUpdate", [] { FixedUpdateStatics() = FixedUpdateState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

// Runs one step's callbacks: those added during the step wait for the next
// one, removed ones are skipped.
void RunCallbacks(FixedUpdateState& state, float step) {
    // Handles rather than iterators, since a callback may add or remove entries and so move the
    // vector's contents.
    std::vector<FixedUpdate::Handle> handles;
    handles.reserve(state.entries.size());
    for (const auto& e : state.entries) handles.push_back(e.handle);
    for (FixedUpdate::Handle h : handles) {
        auto it = std::find_if(state.entries.begin(), state.entries.end(),
                               [h](const FixedUpdateEntry& e) { return e.handle == h; });
        if (it == state.entries.end()) continue;
        if (it->owned && (!it->owner || !it->owner->isActiveAndEnabled())) continue;
        // A copy, because a callback that removes itself or adds another could destroy or move the
        // stored function while it runs.
        const std::function<void(float)> callback = it->step;
        try {
            callback(step);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

}  // namespace

void FixedUpdate::EnsureFrameStep() {
    if (PlayerLoop::HasStep(PlayerLoopPhase::Update, PlayerLoopTags::FixedUpdate)) return;
    PlayerLoop::InsertStep(PlayerLoopPhase::Update, 0,
                           {std::string(PlayerLoopTags::FixedUpdate), [] { FixedUpdate::Advance(Time::deltaTime()); }});
}

void FixedUpdate::SetSimulation(void (*simulate)(float step)) { s_Simulation = simulate; }

float FixedUpdate::fixedDeltaTime() { return FixedUpdateStatics().fixedDeltaTime; }

void FixedUpdate::setFixedDeltaTime(float seconds) {
    // With a step of 0 the loop in Advance would use up no time and its fmod would give NaN.
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        Debug::LogErrorFormat("FixedUpdate: a fixed step of {0} s is refused; it must be above 0.", seconds);
        return;
    }
    FixedUpdateStatics().fixedDeltaTime = seconds;
}

int FixedUpdate::maximumStepsPerFrame() { return FixedUpdateStatics().maximumSteps; }

void FixedUpdate::setMaximumStepsPerFrame(int steps) { FixedUpdateStatics().maximumSteps = std::max(steps, 1); }

FixedUpdate::Handle FixedUpdate::Add(Behaviour* owner, std::function<void(float)> step) {
    FixedUpdateState& state = FixedUpdateStatics();
    if (owner == nullptr || !step) return 0;
    const Handle handle = state.nextHandle++;
    state.entries.push_back({handle, Ref<Behaviour>(owner), true, std::move(step)});
    EnsureFrameStep();
    return handle;
}

FixedUpdate::Handle FixedUpdate::AddListener(std::function<void(float)> step) {
    FixedUpdateState& state = FixedUpdateStatics();
    if (!step) return 0;
    const Handle handle = state.nextHandle++;
    state.entries.push_back({handle, Ref<Behaviour>(), false, std::move(step)});
    EnsureFrameStep();
    return handle;
}

void FixedUpdate::Remove(Handle handle) {
    auto& entries = FixedUpdateStatics().entries;
    std::erase_if(entries, [handle](const FixedUpdateEntry& e) { return e.handle == handle; });
}

std::size_t FixedUpdate::Count() { return FixedUpdateStatics().entries.size(); }

float FixedUpdate::Accumulated() { return FixedUpdateStatics().accumulated; }

int FixedUpdate::Advance(float deltaTime) {
    FixedUpdateState& state = FixedUpdateStatics();
    std::erase_if(state.entries, [](const FixedUpdateEntry& e) { return e.owned && !e.owner; });
    if (std::isfinite(deltaTime) && deltaTime > 0.0f) state.accumulated += deltaTime;
    // Read once, so a callback that changes the step length affects the next frame, not the steps
    // still due in this one.
    const float step = state.fixedDeltaTime;
    // Example with the defaults: a first frame of 0.25 s runs 8 steps (0.16 s) and leaves 0.09 s,
    // of which fmod keeps about 0.01 s.
    int ran = 0;
    // A hair of slack, so that 0.1 s of frames gives 5 steps of 0.02 s despite rounding.
    while (state.accumulated + step * 1e-4f >= step && ran < state.maximumSteps) {
        // The slack can start a step with slightly less time than it costs; the clamp keeps the
        // balance from going negative.
        state.accumulated = std::max(state.accumulated - step, 0.0f);
        ++ran;
        Time::BeginFixedStep(step);
        // Ends the step from a destructor, so that it also ends when an exception leaves the loop
        // body. It runs after the routines, which therefore still see fixed time.
        struct StepScope {
            ~StepScope() { Time::EndFixedStep(); }
        } scope;
        BehaviourRunner::RunFixedUpdate();
        RunCallbacks(state, step);
        if (s_Simulation != nullptr) {
            try {
                s_Simulation(step);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
        RoutineScheduler::ResumeFixedUpdate();
    }
    // The rest of a frame longer than the cap allows is dropped.
    if (ran == state.maximumSteps) state.accumulated = std::fmod(state.accumulated, step);
    return ran;
}

}  // namespace Engine
