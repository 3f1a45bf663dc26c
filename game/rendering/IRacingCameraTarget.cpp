/*
 * Turns a car into its camera view through one installed function pointer, giving null for a null
 * car or without a maker.
 */
#include "game/rendering/IRacingCameraTarget.h"

namespace Tamsel::Racing {

namespace {
RacingCameraTargetMaker s_Maker = nullptr;  // set once by the vehicles library
}

void SetRacingCameraTargetMaker(RacingCameraTargetMaker maker) { s_Maker = maker; }

std::unique_ptr<IRacingCameraTarget> MakeRacingCameraTarget(VehicleComponent* vehicle) {
    if (vehicle == nullptr || s_Maker == nullptr) return nullptr;
    return s_Maker(vehicle);
}

}  // namespace Tamsel::Racing
