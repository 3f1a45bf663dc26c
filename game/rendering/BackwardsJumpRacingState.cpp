/*
 * Feeds the inherited jump camera the current position of the vehicle object, read afresh on each
 * call.
 */
#include "game/rendering/BackwardsJumpRacingState.h"

#include <limits>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "game/rendering/IRacingCameraTarget.h"

namespace Tamsel::Racing {

Engine::Vector3 BackwardsJumpRacingState::JumpLookPoint() const {
    const IRacingCameraTarget* car = PlayerVehicle();
    const Engine::Component* vehicle = car != nullptr ? car->VehicleObject() : nullptr;
    if (vehicle != nullptr) return vehicle->transform()->position();
    // NaN in all three parts stands for no vehicle to look at.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    return {kNaN, kNaN, kNaN};
}

}  // namespace Tamsel::Racing
