// What the car's lap detector and pickups ask of the road: the two lines
// across the start piece, which piece a path belongs to, the race's laps,
// and whether the car is between the end piece's vortex and finish lines.
// The car stands below the road, so it finds the road's answers
// (game/driving) as a racing service that the stage registers; without it
// no lap is detected.
#pragma once

#include "engine/math/Vector2.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {

class GridObjectComponent;
class VehicleComponent;

/// A line across the road, its two ends as world (x, z).
struct LapLine {
    Engine::Vector2 m_Left;
    Engine::Vector2 m_Right;
};

class IVehicleLapTrack {
public:
    virtual ~IVehicleLapTrack() = default;

    /// The start piece's component, or none.
    virtual const GridObjectComponent* StartPiece() const = 0;
    /// The lines across the start piece's own path at its start and its end anchor, each
    /// anchor ± its right axis × half the reference tile; false without a start piece.
    virtual bool GetStartPieceLines(LapLine& startLine, LapLine& endLine) const = 0;
    /// The piece of an auto-generated lane; none for any other path.
    virtual const GridObjectComponent* LanePiece(const Gameplay::Tracks::Track::TrackPath* path) const = 0;
    /// The race path closes on the start piece.
    virtual bool IsTrackLooping() const = 0;
    /// The laps of the race.
    virtual int RaceMaxLaps() const = 0;
    /// The car is past the vortex line of the end piece's finish line and before the finish.
    virtual bool IsVehicleInBetweenVortexAndFinishLines(const VehicleComponent& vehicle) const = 0;
};

}  // namespace Tamsel::Racing
