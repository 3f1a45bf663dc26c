// The flight of a car that has left the track: a ballistic arc under
// gravity from the take-off to a landing a number of tiles ahead, sampled
// into time-stamped points from the car's pool and keyed into a three-key
// curve (take-off, apex, landing). The flight is computed in closed form,
// once per take-off, never stepped.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/framework/math/ThreeDimensionalAnimationCurve.h"
#include "game/vehicles/VehicleSimulationController.h"
#include "game/vehicles/VehicleSimulationDataPoint.h"

namespace Tamsel::Racing {

/// What the car's parts say at the take-off.
struct sOffGroundTakeOff {
    bool isBouncing = false;
    eCurrentJumpType jumpType = eCurrentJumpType::NONE;
    // The piece the car last drove on (none when it has not driven on one).
    bool hasLastAttachedPiece = false;
    bool lastPieceIsJump = false;
    bool lastPieceIsConstantJump = false;
    int lastPieceMaxJump = 0;
    // The car's stats.
    float adjustedMaxVelocityJumpTileLength = 0.0f;
    float defaultMaxVelocityJumpTileLength = 0.0f;
    float rawMaxVelocity = 0.0f;
    // The bounce distance of the receiver last hit, when that receiver bounces cars.
    std::optional<float> bounceReceiverTileLength;
    Engine::Vector3 currentVelocityVector;
    Engine::Vector3 previousTrackPathWorldForward;
    bool isKnockedOut = false;
    Engine::Vector3 initialPosition;
    /// Outside races, on tracks that do not loop, or on the last lap.
    bool shouldAdjustForVortex = false;
    /// The car's previous state was the out-of-bounds collision: the landing stays where it falls.
    bool cameFromOutOfBoundsCollision = false;
    float gravity = VehicleSimulationController::DEFAULT_GRAVITY_ACCELERATION;
};

/// The grid and the road under a flight (OffGroundLandingArea.h over the scene's).
class IOffGroundLandingArea {
public:
    virtual ~IOffGroundLandingArea() = default;
    /// The x size of the grid's reference tile; 0 without a grid.
    virtual float TileSize() const = 0;
    /// The height of the grid plane.
    virtual float GridHeight() const = 0;
    /// The landing moved to the last piece of the race when the flight would cross the finish.
    virtual Engine::Vector3 GetAdjustedFinalPosition(Engine::Vector3 initial, Engine::Vector3 final) const = 0;
    /// The nearest lane's surface under the landing, searched within `radius`; none when no lane fits.
    virtual std::optional<Engine::Vector3> TrySetPositionOnTrack(Engine::Vector3 final, float radius) const = 0;
};

class OffGroundSimulationPathGenerator {
public:
    static constexpr float DISTANCE_BETWEEN_DATA_POINTS = 0.2f;
    static constexpr float EXCEEDING_MAX_VELOCITY_JUMP_TILE_INCREASE = 1.0f;
    static constexpr float DEFAULT_TILE_BOUNCE_TILE_LENGTH = 1.0f;
    static constexpr float DEFAULT_NON_JUMP_TRACK_PIECE_JUMP_TILE_LENGTH = 0.5f;
    static constexpr float APEX_POSITION_HEIGHT_MULTIPLIER_NORMAL_JUMP = 0.75f;
    static constexpr float APEX_POSITION_HEIGHT_MULTIPLIER_TILE_BOUNCE = 2.0f;
    static constexpr float MINIMUM_SLOPE = 0.1f;

    OffGroundSimulationPathGenerator();

    void Initialize(SimulationDataPointsHandler* dataPointPool, const IOffGroundLandingArea* landingArea);
    void CleanUp();

    /// The flight's samples, from the take-off at time 0 to the landing at the flight time. The list
    /// is this generator's own and is refilled by the next call. Empty, with one logged error, when
    /// no finite arc reaches the landing.
    const std::vector<VehicleSimulationDataPoint*>& GeneratePath(const sOffGroundTakeOff& takeOff);

    /// The jump's length in tiles; not finite when the car's raw maximum velocity is 0.
    static float GetJumpTileLength(const sOffGroundTakeOff& takeOff);
    /// The point of the line from `initial` towards `final` nearest to `anchor`, at the final height:
    /// where a flight that would cross the finish lands instead.
    static Engine::Vector3 ProjectLandingOntoAnchor(Engine::Vector3 initial, Engine::Vector3 final,
                                                    Engine::Vector3 anchor);

    float TileSize() const { return m_LandingArea != nullptr ? m_LandingArea->TileSize() : 0.0f; }
    const ThreeDimensionalAnimationCurve& PathCurve() const { return m_PathCurve; }
    // The curve is what an editor view would draw; there is none here (README).

    /// A rough apex: the horizontal midpoint, raised by the vertical speed over the time to it.
    static Engine::Vector3 EstimateApexPosition(Engine::Vector3 initial, Engine::Vector3 final,
                                                Engine::Vector3 velocity, eCurrentJumpType jumpType);
    struct sDistanceAndDuration {
        float distance = 0.0f;
        float timeToApex = 0.0f;
        float totalTime = 0.0f;
    };
    static sDistanceAndDuration EstimateTotalDistanceAndDuration(Engine::Vector3 initial, Engine::Vector3 apex,
                                                                 Engine::Vector3 final, float speed);

private:
    const std::vector<VehicleSimulationDataPoint*>& Fail(const char* reason);
    void GenerateNextPointInThePath(Engine::Vector3 initial, Engine::Vector3 velocity, Engine::Vector3 acceleration,
                                    float t);

    ThreeDimensionalAnimationCurve m_PathCurve;
    std::vector<VehicleSimulationDataPoint*> m_TempDataPointList;
    SimulationDataPointsHandler* m_DataPointPool = nullptr;
    const IOffGroundLandingArea* m_LandingArea = nullptr;
};

}  // namespace Tamsel::Racing
