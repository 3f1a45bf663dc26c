// Putting a crashed car back on the track. In a race it goes onto the race
// path's next piece after the last valid piece it was on (skipping pieces
// that forbid attaching or respawning, searching backward when every piece
// ahead forbids respawning), a quarter unit into the piece on the lane it
// started on, facing the race direction. Without such a place, or outside a
// race, the start piece seats it on its launcher and runs the start-line
// sequence; a builder car with no start piece is removed from the grid.
// The puzzle mode's variant always goes back to the start piece.
#pragma once

#include "game/vehicles/VehicleState.h"

namespace Tamsel::Racing {

class TrackPieceComponent;
class RaceStartTrackPieceComponent;

class VehicleRespawnState : public VehicleState {
public:
    static constexpr float RESPAWN_EVALUATION_POSITION_MOVE_DISTANCE = 1.0f;
    /// How far into the respawn piece's path the car is placed, in world units.
    static constexpr float RESPAWN_PATH_OFFSET = 0.25f;

    explicit VehicleRespawnState(eVehicleStateID id = eVehicleStateID::RESPAWN) : VehicleState(id) {}

    void StartState() override;
    /// The piece of the race path after `lastValid` to respawn on: the next one without the
    /// attach and respawn flags (the last one of the list at its end); when it forbids respawning,
    /// the nearest allowed piece at or before `lastValid`, if any. Null when `lastValid` is not on
    /// the path.
    static TrackPieceComponent* FindRespawnPiece(const std::vector<TrackPieceComponent*>& racePath,
                                                 const TrackPieceComponent* lastValid);

protected:
    bool TryRespawn();
    bool TryRespawnOnNextValidPath();
    bool TryRespawnAtStartPiece();
};

class PuzzleVehicleRespawnState : public VehicleState {
public:
    explicit PuzzleVehicleRespawnState(eVehicleStateID id = eVehicleStateID::RESPAWN) : VehicleState(id) {}
    void StartState() override;
};

/// The scene's start piece, or null.
RaceStartTrackPieceComponent* SceneStartPiece();

}  // namespace Tamsel::Racing
