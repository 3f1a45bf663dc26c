/*
 * Gives steering schemes their shared plumbing: finding the player's car, passing it a rotation
 * speed target and holding a bounded steering ratio. SetRotationSpeedTarget goes through Vehicle
 * on each call, so no car pointer is kept here between calls.
 */
#include "game/racing/mode/VehicleControlScheme.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/services/RacingServices.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

void VehicleControlScheme::CleanUp() {
    m_OnInputBegan.Clear();
    m_OnInputEnded.Clear();
}

VehicleManager* VehicleControlScheme::Vehicles() { return RacingServices::Get<VehicleManager>(); }

VehicleComponent* VehicleControlScheme::Vehicle() const {
    const VehicleManager* vehicles = Vehicles();
    return vehicles != nullptr ? vehicles->GetPlayerVehicle(m_PlayerID) : nullptr;
}

void VehicleControlScheme::SetRotationSpeedTarget(float target) const {
    const VehicleComponent* car = Vehicle();
    // Either the car or its vehicle base may be null; the target is then dropped, not saved for
    // later.
    if (TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr)
        follower->SetRotationSpeedTarget(target);
}

// Out-of-range input is cut to the nearest end: 1.3 is stored as 1 and -2 as -1.
void VehicleControlScheme::SetRatio(float ratio) { m_CurrentMotionRangeRatio = std::clamp(ratio, -1.0f, 1.0f); }

void VehicleControlScheme::DescribeFields(Engine::FieldTable<VehicleControlScheme>& f) {
    f.Field("m_PlayerID", &VehicleControlScheme::m_PlayerID);
}

}  // namespace Tamsel::Racing
