// A car's game events about the road under it: it attached to a piece or
// left one (the finish line and the endless runner listen), and it started
// or stopped scraping the road's side.
#pragma once

#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class GridObjectComponent;
class VehicleComponent;

/// A car entered a piece (m_Detatch false) or left it (true).
class VehicleTrackAttachEvent final : public Utilities::BaseGameEvent {
public:
    VehicleTrackAttachEvent(VehicleComponent* vehicle, GridObjectComponent* trackPiece, bool detach)
        : m_Vehicle(vehicle), m_TrackPiece(trackPiece), m_Detatch(detach) {}

    /// Clears the car and the piece only: the key stays.
    void CleanUp() override {
        m_Vehicle = nullptr;
        m_TrackPiece = nullptr;
    }

    VehicleComponent* m_Vehicle = nullptr;
    GridObjectComponent* m_TrackPiece = nullptr;
    bool m_Detatch = false;
};

/// A player's car went outside the road's width (true) or came back inside (false).
class VehicleTrackSideHitGameEvent final : public Utilities::BaseGameEvent {
public:
    VehicleTrackSideHitGameEvent(GameEnums::ePlayerID playerID, bool isHittingTrackSide)
        : m_PlayerID(playerID), m_IsHittingTrackSide(isHittingTrackSide) {}

    GameEnums::ePlayerID m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;
    bool m_IsHittingTrackSide = false;
};

}  // namespace Tamsel::Racing
