// The road's answers to the car's lap detector (IVehicleLapTrack): the start
// piece of the grid-object register, the lines across its own path at its
// two anchors, the piece of a lane, the race configuration's laps and the end
// piece's finish line. The
// stage registers one as the scene's IVehicleLapTrack.
#pragma once

#include "game/vehicles/IVehicleLapTrack.h"

namespace Tamsel::Racing {

class VehicleLapTrack final : public IVehicleLapTrack {
public:
    const GridObjectComponent* StartPiece() const override;
    bool GetStartPieceLines(LapLine& startLine, LapLine& endLine) const override;
    const GridObjectComponent* LanePiece(const Gameplay::Tracks::Track::TrackPath* path) const override;
    bool IsTrackLooping() const override;
    int RaceMaxLaps() const override;
    bool IsVehicleInBetweenVortexAndFinishLines(const VehicleComponent& vehicle) const override;
};

}  // namespace Tamsel::Racing
