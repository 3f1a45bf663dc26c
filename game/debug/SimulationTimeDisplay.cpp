/*
 * Supplies the stopwatch's real-time clock and its log line.
 */
#include "game/debug/SimulationTimeDisplay.h"

#include <chrono>

#include "engine/Format.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Racing {

// Call it before StartRecording: StopRecording subtracts the start reading, which has to come from
// the same clock.
void SimulationTimeDisplay::UseSteadyClock() {
    const auto started = std::chrono::steady_clock::now();
    SetClock([started] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    });
}

void SimulationTimeDisplay::PrintRecordedTime() {
    Detamsel::Log(std::string(RECORDED_TIME_PREFIX).append(Format("{0}", s_SimulationTime)));
}

}  // namespace Tamsel::Racing
