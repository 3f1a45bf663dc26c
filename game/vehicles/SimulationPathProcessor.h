// The first pass over a freshly generated flight: point by point, where the
// car comes close enough to a lane to snap onto it, where it attaches, where
// it meets the ground or a tile and where it bounces; everything after the
// first ending is cut, and a flight that would end in the air is made to
// end on the ground.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/vehicles/VehicleSimulationDataPoint.h"

namespace Tamsel::Racing {

/// The tile under a point of a flight.
struct sFlightTile {
    bool isSwamp = false;
    /// The tile holds a grid object that cars snap onto.
    bool hasSnappingObject = false;
    /// The point is at or below the terrain height of the tile's objects.
    bool intersectsTileObjects = false;
};

/// The nearest lane surface under a point of a flight.
struct sFlightClosestTrack {
    /// The lane's id, held by the road while the flight is processed.
    std::string_view trackPathID;
    float distance = 0.0f;
    Engine::Vector3 positionToAttach;
    /// The lane runs along the car's last direction on the track.
    bool isDirectionCompatible = false;
    /// The attach position lies outside the lane's do-not-attach sections.
    bool canAttachAtPosition = true;
};

/// The grid and the road a flight passes over (game/driving/FlightSurroundings.h over the scene's).
class IFlightSurroundings {
public:
    virtual ~IFlightSurroundings() = default;
    virtual float GridHeight() const = 0;
    /// The tile under the position; none off the grid.
    virtual std::optional<sFlightTile> GetTile(Engine::Vector3 position) const = 0;
    /// The nearest attachable lane of the track pieces on the tile under the position, within
    /// `searchRadius`; none when there is none, or when the lane the car last drove on is one of them.
    virtual std::optional<sFlightClosestTrack> FindClosestTrack(Engine::Vector3 position, float searchRadius,
                                                                const std::string& lastAttachedTrackPathID) const = 0;
};

/// What the car says about the flight being processed.
struct sFlightProcessingContext {
    int vehicleID = 0;
    /// The car took off from a jump piece: tiles it meets bounce it.
    bool wasPreviousTrackAJump = false;
    float currentSpeed = 0.0f;
    std::string lastAttachedTrackPathID;
    float forwardSearchRadius = 0.0f;
    /// The landing correction's sideways search radius.
    float perpendicularSearchRadius = 0.0f;
};

class SimulationPathProcessor {
public:
    static constexpr float CLOSE_TO_TILE_DISTANCE_TO_BOUNCE = 0.25f;
    static constexpr float ATTACH_RANGE = 0.9f;
    static constexpr float SNAP_RANGE = 0.75f;
    static constexpr float BLOCKING_RANGE = 0.25f;
    static constexpr float INSTANT_ATTACH_RANGE = 0.05f;
    /// Above this speed the ranges grow with it.
    static constexpr float RANGE_SCALING_SPEED = 5.0f;

    void Initialize(const IFlightSurroundings* surroundings) { m_Surroundings = surroundings; }
    void CleanUp() { m_Surroundings = nullptr; }

    /// Marks where the flight ends and cuts the points after it.
    void ProcessSimulationPath(std::vector<VehicleSimulationDataPoint*>& pathPoints,
                               const sFlightProcessingContext& context) const;

private:
    void ProcessPathPoint(VehicleSimulationDataPoint& point, const VehicleSimulationDataPoint& previous,
                          const sFlightProcessingContext& context) const;
    /// Close to the grid's height and not rising.
    bool IsComingDownOnTile(const VehicleSimulationDataPoint& point) const;
    static void EvaluateClosestTrack(VehicleSimulationDataPoint& point, const VehicleSimulationDataPoint& previous,
                                     const sFlightClosestTrack& track, const sFlightProcessingContext& context);
    static bool TryCutOffPathPoints(std::size_t index, std::vector<VehicleSimulationDataPoint*>& pathPoints);
    static void VerifyPathEndValidity(std::vector<VehicleSimulationDataPoint*>& pathPoints,
                                      const sFlightProcessingContext& context);

    const IFlightSurroundings* m_Surroundings = nullptr;
};

}  // namespace Tamsel::Racing
