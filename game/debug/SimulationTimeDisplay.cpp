#include "game/debug/SimulationTimeDisplay.h"

#include "engine/Format.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Racing {

void SimulationTimeDisplay::PrintRecordedTime() {
    Detamsel::Log(std::string(RECORDED_TIME_PREFIX).append(Format("{0}", s_SimulationTime)));
}

}  // namespace Tamsel::Racing
