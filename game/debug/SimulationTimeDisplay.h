// The shared stopwatch of the developer tools, which long tool runs time
// themselves with (a scene component whose members are static). The puzzle
// solver reads it. It reads a clock the caller gives, in
// milliseconds: the real time in a tool run, a count of search steps in tests
// and benchmarks, so that what a limit cuts never depends on machine speed.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "engine/Behaviour.h"

namespace Tamsel::Racing {

class SimulationTimeDisplay : public Engine::Behaviour {
public:
    static constexpr std::string_view RECORDED_TIME_PREFIX = "[Simulation Time Display] Recorded time: ";

    /// Milliseconds since any fixed point.
    using Clock = std::function<double()>;

    /// The clock the stopwatch reads; an empty one stands still.
    static void SetClock(Clock clock) { Instance().m_Clock = std::move(clock); }
    /// The real time: a steady clock from now, for the tool runs.
    static void UseSteadyClock();
    /// Resets and starts the stopwatch.
    static void StartRecording() {
        Instance().m_Elapsed = 0.0;
        ResumeRecording();
    }
    /// Starts it again without resetting it.
    static void ResumeRecording() {
        State& state = Instance();
        state.m_Running = true;
        state.m_StartedAt = state.Now();
    }
    /// Stops it and stores the elapsed total in s_SimulationTime; with
    /// `printToConsole` the time also goes to the development log.
    static void StopRecording(bool printToConsole) {
        State& state = Instance();
        if (state.m_Running) state.m_Elapsed += state.Now() - state.m_StartedAt;
        state.m_Running = false;
        s_SimulationTime = state.m_Elapsed;
        if (printToConsole) PrintRecordedTime();
    }
    /// Logs "[Simulation Time Display] Recorded time: " and the last recorded time.
    static void PrintRecordedTime();

    /// Milliseconds recorded by the last StopRecording.
    static inline double s_SimulationTime = 0.0;

private:
    struct State {
        Clock m_Clock;
        bool m_Running = false;
        double m_StartedAt = 0.0;  // clock reading when last started
        double m_Elapsed = 0.0;    // milliseconds recorded before the last start
        double Now() const { return m_Clock ? m_Clock() : 0.0; }
    };
    static State& Instance() {
        static State state;
        return state;
    }
};

}  // namespace Tamsel::Racing
