// The grid and the road a car's flight passes over, for the first pass over
// its path (IFlightSurroundings) and for aiming the car at the lane it lands
// on (IFlightLandingTrack): the tile under a point with its terrain and
// objects, and the nearest lane of the tile's pieces that the car may
// attach to (its own lane on the race path, outside do-not-attach
// sections), with whether that lane runs along the car's last heading.
#pragma once

#include <string>
#include <vector>

#include "game/vehicles/SimulationPathProcessor.h"
#include "game/vehicles/SimulationTransformAnimationHandler.h"
#include "game/vehicles/VehicleLaneType.h"

namespace Tamsel::Racing {

class GridHandler;

/// What the road queries of one flight know of the car.
struct sFlightCar {
    eLaneType lastUpdatedLaneType = eLaneType::NONE;
    Engine::Vector3 lastAttachedVehicleRightDirection;
    /// The share of the track width, centred, into which the car may be snapped.
    float maxTrackWidthRatio = 1.0f;
};

class FlightSurroundings final : public IFlightSurroundings, public IFlightLandingTrack {
public:
    /// The scene's grid handler (none: every point is off the grid).
    void Initialize(const GridHandler* gridHandler) { m_GridHandler = gridHandler; }
    void CleanUp();
    /// The car of the flight about to be processed.
    void SetCar(const sFlightCar& car) { m_Car = car; }

    float GridHeight() const override;
    std::optional<sFlightTile> GetTile(Engine::Vector3 position) const override;
    std::optional<sFlightClosestTrack> FindClosestTrack(Engine::Vector3 position, float searchRadius,
                                                        const std::string& lastAttachedTrackPathID) const override;

    bool IsLandingOnBounceObject(const std::string& trackPathID) const override;
    std::optional<sFlightLandingAim> GetLandingAim(const std::string& trackPathID, Engine::Vector3 landingPosition,
                                                   Engine::Vector3 lastAttachedVehicleRightDirection) const override;
    sFlightJumpPiece GetJumpPiece(const std::string& trackPathID) const override;

private:
    const GridHandler* m_GridHandler = nullptr;
    sFlightCar m_Car;
    mutable std::vector<const std::string*> m_TempPathIDs;
};

}  // namespace Tamsel::Racing
