// The road's answers to the car (IVehicleRoad): its collision set-up and
// sweep, the direction a dragged or dropped car faces (the start piece's
// forward, the next piece of the race path, or the finish line on the last
// piece), attaching it to the nearest lane of the piece under it, and
// putting it back on the start piece. The stage registers one as the scene's
// IVehicleRoad.
#pragma once

#include "game/vehicles/IVehicleRoad.h"

namespace Tamsel::Racing {

class VehicleRoad final : public IVehicleRoad {
public:
    void SetUpCollision(VehicleComponent& vehicle) const override;
    void CleanUpCollision(VehicleComponent& vehicle) const override;
    void CastPostMovement(VehicleComponent& vehicle, Engine::Vector3 movement) const override;
    bool TryUpdatingVehicleOrientation(VehicleComponent& vehicle) const override;
    bool TryAttachToTrack(VehicleComponent& vehicle) const override;
    bool PlaceVehicleAtStart(VehicleComponent& vehicle) const override;
};

}  // namespace Tamsel::Racing
