// The landing correction after jumps: when a flight off a jump piece would
// end on the ground, on a bare tile or on a lane off the validated race
// path, the grid around that end is sampled in steps of a third of a tile
// (ahead of the flight's start only), the race-path pieces on the tiles
// found are tried at the car's lane, and the landing candidates are kept
// for the path reshaper, which lands the flight on the best one. The road's
// side of the search (tiles, pieces, lanes) answers through
// ITrajectoryAdjustmentRoad (game/driving/TrajectoryAdjustmentRoad.h).
// Human and computer cars have their own tuning asset.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/vehicles/TrajectoryAdjustmentData.h"
#include "game/vehicles/TrajectoryAdjustmentParameters.h"
#include "game/vehicles/VehicleLaneType.h"
#include "game/vehicles/VehicleSimulationDataPoint.h"

namespace Engine {
class Component;
}

namespace Tamsel::Racing {

class VehicleSimulationController;

/// What the search knows of the car: where and how it left the track, and its lane and radii.
struct sTrajectoryAdjustmentCar {
    /// The piece it last drove on; its instance id (0: none).
    const Engine::Component* lastPiece = nullptr;
    int lastPieceID = 0;
    Engine::Vector3 lastAttachedPosition;
    Engine::Vector3 lastAttachedForward;
    Engine::Vector3 lastAttachedRight;
    eLaneType lane = eLaneType::NONE;
    float forwardSearchRadius = 0.0f;
    float perpendicularSearchRadius = 0.0f;
};

/// The road's side of the landing correction.
class ITrajectoryAdjustmentRoad {
public:
    virtual ~ITrajectoryAdjustmentRoad() = default;
    /// The width of the grid's reference tile; 0 without a grid.
    virtual float ReferenceTileSize() const = 0;
    /// The piece's jump data says it is a jump.
    virtual bool IsJumpPiece(const Engine::Component* piece) const = 0;
    /// None when the path is no piece's lane; else whether that piece lies on the validated race path.
    virtual std::optional<bool> IsLaneOnValidRacePath(const std::string& trackPathID) const = 0;
    /// The tile at the sample point, scanned once a search: its snapped object's pieces that are
    /// not candidates yet and not excluded become candidates. False without a tile there.
    virtual bool TryEvaluateTile(Engine::Vector3 samplePosition, const std::vector<int>& exclusions) = 0;
    virtual void RemoveCandidatePiece(int pieceID) = 0;
    /// Tries each candidate piece at its scanned tiles and adds the landings found.
    virtual void EvaluateCandidatePieces(Engine::Vector3 originPosition, Engine::Vector3 forward,
                                         const sTrajectoryAdjustmentCar& car, float maxTrackWidthRatio,
                                         std::vector<TrajectoryAdjustmentData>& adjustmentDatas) = 0;
    /// Forgets the tiles scanned and the candidate pieces.
    virtual void CleanTempVariables() = 0;
};

class TrajectoryAdjustmentHandler {
public:
    /// The search grid's step as a share of the tile size.
    static constexpr float SEARCH_INCREMENT_VALUE_TILE_SIZE_MULTIPLIER = 0.33f;
    /// A flight's end closer than this to where the car left the track is left alone.
    static constexpr float MINIMUM_ADJUSTMENT_DISTANCE = 1.0f;

    TrajectoryAdjustmentHandler() = default;
    TrajectoryAdjustmentHandler(VehicleSimulationController* simulationController,
                                std::shared_ptr<const TrajectoryAdjustmentParameters> parameters)
        : m_SimulationController(simulationController), m_AdjustmentParameters(std::move(parameters)) {}

    /// The road the search asks (none: nothing is ever adjusted).
    void SetRoad(ITrajectoryAdjustmentRoad* road) { m_Road = road; }
    void SetSimulationController(VehicleSimulationController* controller) { m_SimulationController = controller; }
    void SetAdjustmentParameters(std::shared_ptr<const TrajectoryAdjustmentParameters> parameters) {
        m_AdjustmentParameters = std::move(parameters);
    }
    /// Empties the lists and forgets the road, the car and the parameters.
    void CleanUp();
    /// Empties the candidates, the tiles scanned and the candidate pieces.
    void ResetData();
    void CleanTempVariables() { ResetData(); }

    /// The share of the track width, centred, into which a car may be snapped (the default
    /// danger zone's without parameters).
    float MaxTrackWidthRatio() const {
        return m_AdjustmentParameters ? m_AdjustmentParameters->MaxTrackWidthRatio()
                                      : 1.0f - 2.0f * TrajectoryAdjustmentParameters::DEFAULT_LANDING_DANGER_ZONE;
    }

    /// After a jump piece, for an end at least 1 unit from the take-off that hits the ground or a
    /// tile, or attaches to a lane whose piece is off the race path.
    bool ShouldAdjustTrajectory(const VehicleSimulationDataPoint& dataPoint) const;
    /// Fills the candidates around `originPosition`, sampled ahead of `firstDataPointPosition`.
    /// A search whose step is not positive (a reference tile 0 wide) or whose radii are negative
    /// finds nothing.
    void AdjustTrajectory(Engine::Vector3 originPosition, Engine::Vector3 firstDataPointPosition,
                          const std::vector<int>& exclusions);
    /// Sorts the candidates, best first (TrajectoryAdjustmentData::SortCandidates).
    void SortAdjustmentDatas() { TrajectoryAdjustmentData::SortCandidates(m_AdjustmentDatas); }

    /// The lane the car lands on and the search's radii for the next flight (the car's stats).
    void SetSearch(eLaneType lane, float forwardSearchRadius, float perpendicularSearchRadius) {
        m_Lane = lane;
        m_ForwardSearchRadius = forwardSearchRadius;
        m_PerpendicularSearchRadius = perpendicularSearchRadius;
    }
    eLaneType SearchLane() const { return m_Lane; }
    /// The car as the search sees it; its record empty without a controller.
    sTrajectoryAdjustmentCar Car() const;

    std::vector<TrajectoryAdjustmentData> m_AdjustmentDatas;

private:
    VehicleSimulationController* m_SimulationController = nullptr;
    std::shared_ptr<const TrajectoryAdjustmentParameters> m_AdjustmentParameters;
    ITrajectoryAdjustmentRoad* m_Road = nullptr;
    eLaneType m_Lane = eLaneType::NONE;
    float m_ForwardSearchRadius = 0.0f;
    float m_PerpendicularSearchRadius = 0.0f;
};

}  // namespace Tamsel::Racing
