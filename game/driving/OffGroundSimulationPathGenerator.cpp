/*
 * Works out where a car that has left the ground will land and samples the arc that takes it
 * there. GeneratePath turns the take-off into a length in tiles, lays it along a horizontal
 * heading, lets the landing area move the end point, then solves the launch velocity and flight
 * time and fills the point list and the curve. A failed check ends in Fail, so the caller gets a
 * whole flight or an empty list. Initialize must supply the pool first; without a landing area the
 * landing point is the take-off point.
 */
#include "game/driving/OffGroundSimulationPathGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "game/tracks/road/TrackConnectionHelper.h"

namespace Tamsel::Racing {

using Engine::Vector3;

namespace {

// Lengths and speeds at or below this count as zero, which keeps them from being used as divisors
// or directions.
constexpr float kMinimumLength = 1e-5f;
const std::string kNoTrack;

float HorizontalDistance(Vector3 a, Vector3 b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

OffGroundSimulationPathGenerator::OffGroundSimulationPathGenerator() {
    m_TempDataPointList.reserve(SimulationDataPointsHandler::InitialVehicleSimulationDataPointPoolCount());
}

void OffGroundSimulationPathGenerator::Initialize(SimulationDataPointsHandler* dataPointPool,
                                                  const IOffGroundLandingArea* landingArea) {
    m_DataPointPool = dataPointPool;
    m_LandingArea = landingArea;
}

// The pool and landing area are borrowed, so they are only forgotten here. GeneratePath then fails
// until Initialize is called again.
void OffGroundSimulationPathGenerator::CleanUp() {
    m_PathCurve.CleanUp();
    m_TempDataPointList.clear();
    m_DataPointPool = nullptr;
    m_LandingArea = nullptr;
}

// The fixed lengths come first and ignore speed: 0.5 tiles off a piece that is no jump, the
// piece's own jump plus one for a constant jump (3 gives 4), and 1 for a tile bounce. What is left
// scales with the car's speed.
float OffGroundSimulationPathGenerator::GetJumpTileLength(const sOffGroundTakeOff& takeOff) {
    if (!takeOff.isBouncing && takeOff.hasLastAttachedPiece && !takeOff.lastPieceIsJump)
        return DEFAULT_NON_JUMP_TRACK_PIECE_JUMP_TILE_LENGTH;
    if (takeOff.hasLastAttachedPiece && takeOff.lastPieceIsConstantJump && !takeOff.isBouncing)
        return static_cast<float>(takeOff.lastPieceMaxJump + 1);
    if (takeOff.isBouncing && takeOff.jumpType == eCurrentJumpType::TILE_BOUNCE) return DEFAULT_TILE_BOUNCE_TILE_LENGTH;

    bool isNormalJump = !takeOff.isBouncing && takeOff.jumpType == eCurrentJumpType::NORMAL_JUMP;
    float baseLength =
        isNormalJump ? takeOff.adjustedMaxVelocityJumpTileLength : takeOff.defaultMaxVelocityJumpTileLength;
    if (takeOff.isBouncing && takeOff.jumpType == eCurrentJumpType::COLLISION_BOUNCE &&
        takeOff.bounceReceiverTileLength) {
        // The receiver's own distance replaces the car's stat and is still scaled by speed: 2
        // tiles at half speed give 1.
        baseLength = *takeOff.bounceReceiverTileLength;
        isNormalJump = false;
    }
    const float speedRatio = takeOff.currentVelocityVector.magnitude() / takeOff.rawMaxVelocity;
    // A raw maximum velocity of 0 gives no length at all; the caller refuses the flight.
    if (!std::isfinite(speedRatio)) return speedRatio;
    // For a normal jump with a base of 3, half speed gives (3 + 1) * 0.5 = 2 tiles and full speed
    // gives 4. Above full speed the ratio is held at 1 and one extra tile is added, giving 5.
    float length = (isNormalJump ? baseLength + 1.0f : baseLength) * std::clamp(speedRatio, 0.0f, 1.0f);
    if (isNormalJump && speedRatio > 1.0f) length += EXCEEDING_MAX_VELOCITY_JUMP_TILE_INCREASE;
    return length;
}

// With initial (0, 0, 0), final (0, 0, 10) and anchor (3, 0, 4) the landing is (0, 0, 4). The
// result is not held between the two ends, so an anchor past final gives a landing past it.
Vector3 OffGroundSimulationPathGenerator::ProjectLandingOntoAnchor(Vector3 initial, Vector3 final, Vector3 anchor) {
    const Vector3 direction = (final - initial).normalized();
    Vector3 landing = initial + direction * Vector3::Dot(direction, anchor - initial);
    landing.y = final.y;
    return landing;
}

// Clears the list so that no part of a flight is returned, and hands it back so that callers can
// fail in one statement.
const std::vector<VehicleSimulationDataPoint*>& OffGroundSimulationPathGenerator::Fail(const char* reason) {
    m_TempDataPointList.clear();
    Engine::Debug::LogError(std::string("[Off-ground path] no flight: ").append(reason));
    return m_TempDataPointList;
}

const std::vector<VehicleSimulationDataPoint*>& OffGroundSimulationPathGenerator::GeneratePath(
    const sOffGroundTakeOff& takeOff) {
    m_TempDataPointList.clear();
    if (m_DataPointPool == nullptr) return Fail("the generator has no data point pool");

    const float jumpTiles = GetJumpTileLength(takeOff);
    if (!std::isfinite(jumpTiles)) return Fail("the car's raw maximum velocity gives no jump length");

    // A knocked-out car, or one that bounced off something without a bounce distance of its own,
    // goes where its velocity points. Otherwise it follows the track it left.
    const bool flyAlongVelocity =
        (takeOff.jumpType == eCurrentJumpType::COLLISION_BOUNCE && !takeOff.bounceReceiverTileLength) ||
        takeOff.isKnockedOut;
    const Vector3 heading = flyAlongVelocity ? takeOff.currentVelocityVector : takeOff.previousTrackPathWorldForward;
    // Height is dropped so that the tile length is measured over the ground. A heading with no
    // horizontal part gives a zero direction, and the car comes down where it is.
    Vector3 direction(heading.x, 0.0f, heading.z);
    direction = direction.magnitude() > kMinimumLength ? direction.normalized() : Vector3::zero;

    const Vector3 initial = takeOff.initialPosition;
    Vector3 final = initial + direction * (TileSize() * jumpTiles);
    if (m_LandingArea != nullptr) final.y = m_LandingArea->GridHeight();
    // This must precede the snap onto a lane below, which then searches around the moved landing
    // rather than the first one.
    if (takeOff.shouldAdjustForVortex && m_LandingArea != nullptr)
        final = m_LandingArea->GetAdjustedFinalPosition(initial, final);

    const float gravity = takeOff.gravity;
    const Vector3 acceleration = Vector3::up * gravity;
    if (!takeOff.cameFromOutOfBoundsCollision && m_LandingArea != nullptr) {
        if (const std::optional<Vector3> onTrack = m_LandingArea->TrySetPositionOnTrack(final, TileSize()))
            final = *onTrack;
    }
    if (!IsFinite(final)) return Fail("the landing point is not finite");

    // A car that is level or heading down still leaves at a slope of at least 0.1.
    const float slope = std::max(TrackConnectionHelper::DirectionToSlope(takeOff.currentVelocityVector), MINIMUM_SLOPE);
    Vector3 velocity = Vector3::zero;  // straight down onto a landing below the take-off
    if (HorizontalDistance(initial, final) > kMinimumLength) {
        const std::optional<Vector3> launch = TrackConnectionHelper::GetLaunchVelocity(slope, initial, final, gravity);
        if (!launch || !IsFinite(*launch)) return Fail("no arc at the launch slope reaches the landing");
        velocity = *launch;
    }

    const std::optional<float> flightTime =
        TrackConnectionHelper::GetTimeToReachPostion(initial, velocity, acceleration, final);
    if (!flightTime || !std::isfinite(*flightTime)) return Fail("the flight never reaches the landing height");
    const float totalTime = *flightTime;
    // The vertical speed is used up after velocity.y / gravity seconds: 5 up against -10 gives
    // 0.5. Gravity is signed along the up axis, hence the absolute value. Without gravity there is
    // no apex and the time is 0.
    const float timeToApex = gravity != 0.0f ? std::fabs(velocity.y / gravity) : 0.0f;
    const Vector3 apex = TrackConnectionHelper::GetPosition(initial, velocity, acceleration, timeToApex);

    // Under constant acceleration the speed is greatest at one end of the flight, so checking both
    // ends is enough. Dividing the spacing by it keeps neighbouring points at most 0.2 apart: at a
    // top speed of 10 the step is 0.02 seconds.
    const float topSpeed = std::max(
        velocity.magnitude(), TrackConnectionHelper::GetCurrentVelocity(velocity, acceleration, totalTime).magnitude());
    if (totalTime > 0.0f && topSpeed > 0.0f) {
        const float step = DISTANCE_BETWEEN_DATA_POINTS / topSpeed;
        // Times as multiples of the step: no drift from summing it up.
        for (int i = 0;; ++i) {
            const float t = static_cast<float>(i) * step;
            if (!(t < totalTime)) break;
            GenerateNextPointInThePath(initial, velocity, acceleration, t);
        }
    }
    // The loop stops short of the flight time, so the landing is added once and exactly. A flight
    // of no duration gives this single point at time 0.
    GenerateNextPointInThePath(initial, velocity, acceleration, std::max(totalTime, 0.0f));

    m_PathCurve.Reset();
    m_PathCurve.AddPoint(0.0f, initial);
    // On a straight drop the apex time is 0, so this key coincides with the take-off key.
    m_PathCurve.AddPoint(timeToApex, apex);
    m_PathCurve.AddPoint(totalTime, final);
    return m_TempDataPointList;
}

void OffGroundSimulationPathGenerator::GenerateNextPointInThePath(Vector3 initial, Vector3 velocity,
                                                                  Vector3 acceleration, float t) {
    // The point stays in the pool and the list keeps only its address. The pool is used unchecked
    // because GeneratePath has already refused a null one.
    VehicleSimulationDataPoint& point = m_DataPointPool->GetFreeDataPoint();
    point.InitData(eSimulationPointState::NONE, kNoTrack, false, kNoTrack,
                   TrackConnectionHelper::GetPosition(initial, velocity, acceleration, t), t,
                   TrackConnectionHelper::GetCurrentVelocity(velocity, acceleration, t), Vector3::zero);
    m_TempDataPointList.push_back(&point);
}

Vector3 OffGroundSimulationPathGenerator::EstimateApexPosition(Vector3 initial, Vector3 final, Vector3 velocity,
                                                               eCurrentJumpType jumpType) {
    Vector3 apex((initial.x + final.x) * 0.5f, 0.0f, (initial.z + final.z) * 0.5f);
    const float horizontalSpeed = std::sqrt(velocity.x * velocity.x + velocity.z * velocity.z);
    const float timeToMidpoint =
        horizontalSpeed > kMinimumLength ? HorizontalDistance(initial, apex) / horizontalSpeed : 0.0f;
    // Gravity is left out, and the multipliers below make up for it roughly. With a take-off at
    // height 0, a midpoint 5 away and a velocity of (0, 4, 5), the height is 4, which becomes 3
    // for a normal jump and 8 for a tile bounce.
    float height = initial.y + velocity.y * timeToMidpoint;
    if (jumpType == eCurrentJumpType::NORMAL_JUMP) height *= APEX_POSITION_HEIGHT_MULTIPLIER_NORMAL_JUMP;
    if (jumpType == eCurrentJumpType::TILE_BOUNCE) height *= APEX_POSITION_HEIGHT_MULTIPLIER_TILE_BOUNCE;
    // Keeps the apex from falling below either end of the flight.
    apex.y = std::max({height, initial.y, final.y});
    return apex;
}

// Measures two straight legs instead of the arc. Legs of 5 and 5 at speed 5 give a distance of 10,
// 1 second to the apex and 2 in all; with no positive speed both times stay 0.
OffGroundSimulationPathGenerator::sDistanceAndDuration
OffGroundSimulationPathGenerator::EstimateTotalDistanceAndDuration(Vector3 initial, Vector3 apex, Vector3 final,
                                                                   float speed) {
    sDistanceAndDuration result;
    const float toApex = (apex - initial).magnitude();
    result.distance = toApex + (final - apex).magnitude();
    if (speed > 0.0f) {
        result.timeToApex = toApex / speed;
        result.totalTime = result.distance / speed;
    }
    return result;
}

}  // namespace Tamsel::Racing
