/*
 * Adds up the signed distance a car drives on a looping track and dispatches a RaceEndGameEvent
 * when it leaves the start piece after a long enough lap. DetectLap is the entry for each frame:
 * it adds the distance, then either arms the detector or hands over to a comparison of track paths
 * or, for a car off the track, to a line crossing. Both tests end in TryRaceEnd, which disarms the
 * detector, so a later frame must find the car off the start piece before the next lap can be
 * tested.
 */
#include "game/vehicles/VehicleLapDetector.h"

#include <optional>

#include "engine/Transform.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RaceLapCompleteEvent.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/grid/GridObject.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleStateID.h"

namespace Tamsel::Racing {

namespace {

// Drops the height, so distances and crossings are measured on the ground plane; the result's y is
// the world's z.
Engine::Vector2 Level(Engine::Vector3 v) { return {v.x, v.z}; }

Engine::Vector3 GridAnchorPosition(const VehicleComponent& car) {
    const GridObject* owner = car.OwnerGridObject();
    const Engine::Transform* anchor = owner != nullptr ? owner->GridAnchor() : nullptr;
    return anchor != nullptr ? anchor->position() : car.transform()->position();
}

}  // namespace

const IVehicleLapTrack* VehicleLapDetector::Track() const { return RacingServices::Get<IVehicleLapTrack>(); }

// An early return leaves m_IsInitialized false, and DetectLap then tries again on its next call.
void VehicleLapDetector::Initialize() {
    if (m_Vehicle == nullptr || !m_Vehicle->IsInRaceMode()) return;
    const IVehicleLapTrack* track = Track();
    if (track == nullptr || !track->GetStartPieceLines(m_StartAnchorLine, m_EndAnchorLine)) return;
    m_IsInitialized = true;
    ResetLapDetectionVariables(false);
}

// The stored path ID is not cleared when a lap ends, so only the flag tells this lap from an
// earlier one.
bool VehicleLapDetector::HasLeftStartPieceInLoopingTracks() const {
    if (!m_IsDetectingLap || m_TrackPathAfterStartPiece.empty()) return false;
    const IVehicleLapTrack* track = Track();
    return track != nullptr && track->IsTrackLooping();
}

void VehicleLapDetector::ResetLapDetectionVariables(bool resetDistanceOnly) {
    if (!resetDistanceOnly) m_IsDetectingLap = false;
    m_AccumulatedDistancePerLap = 0.0f;
}

void VehicleLapDetector::CleanUp() {
    m_Vehicle = nullptr;
    m_IsInitialized = false;
}

// With 3 laps to drive and 2 completed, 3 == 2 + 1 makes this the last one. Without progress data
// 0 completed laps are assumed.
bool VehicleLapDetector::IsLastLap(const IVehicleLapTrack& track) const {
    const int completed = m_RaceProgress ? m_RaceProgress->LapsCompleted : 0;
    return track.RaceMaxLaps() == completed + 1;
}

void VehicleLapDetector::AccumulateDistance(float deltaTime) {
    const VehicleSimulationController& simulation = m_Vehicle->GetVehicleSimulationController();
    const VehicleSimulationData& data = m_Vehicle->GetVehicleSimulationData();
    switch (simulation.CurrentSimulationMode()) {
        case eSimulationMode::TRACK_BASED:
            m_AccumulatedDistancePerLap += data.m_CurrentVelocity * deltaTime;
            break;
        case eSimulationMode::SIMULATION: {
            const Engine::Vector2 horizontal = Level(data.m_CurrentVelocityVector);
            const Engine::Vector2 forward = Level(data.m_LastAttachedVehicleForwardDirection);
            // The speed's length has no sign, so the direction the car faced when last attached
            // supplies it. A level velocity of (3, 4) against a forward of (0, -1) gives a dot
            // product of -4, so 0.02 seconds add -5 * 0.02 = -0.1 units. Sideways motion, with a
            // dot product of 0, counts as forward.
            const float sign = Engine::Vector2::Dot(horizontal, forward) < 0.0f ? -1.0f : 1.0f;
            m_AccumulatedDistancePerLap += sign * horizontal.magnitude() * deltaTime;
            break;
        }
        default:
            break;
    }
}

void VehicleLapDetector::DetectLap(Engine::Vector3 previousPosition,
                                   const Gameplay::Tracks::Track::TrackPath* previousTrackPath, float deltaTime) {
    if (m_Vehicle == nullptr) return;
    if (!m_IsInitialized) Initialize();
    const IVehicleLapTrack* track = Track();
    if (!m_IsInitialized || track == nullptr || !track->IsTrackLooping()) return;

    // Added before the arming check, so distance driven while still on the start piece counts
    // towards the minimum.
    AccumulateDistance(deltaTime);
    const Gameplay::Tracks::Track::TrackPath* current = m_Vehicle->CurrentTrackPath();
    if (!m_IsDetectingLap) {
        const GridObjectComponent* piece = track->LanePiece(current);
        // A path that belongs to no piece does not arm the detector. LanePiece has to answer null
        // for a null path, because current is read right after.
        if (piece != nullptr && piece != track->StartPiece()) {
            m_IsDetectingLap = true;
            m_TrackPathAfterStartPiece = current->ID;
        }
        return;
    }
    const std::optional<eVehicleStateID> state =
        m_Vehicle->GetVehicleContext() ? m_Vehicle->GetVehicleContext()->CurrentStateID() : std::nullopt;
    // Without a path, or in free physics, there may be no change of piece to compare, so the
    // movement itself is tested against the exit line.
    if (current == nullptr || state == eVehicleStateID::PHYSICS_SIMULATION)
        JumpTest(*track, previousPosition);
    else
        TrackTest(*track, previousTrackPath);
}

void VehicleLapDetector::TrackTest(const IVehicleLapTrack& track,
                                   const Gameplay::Tracks::Track::TrackPath* previousTrackPath) {
    if (IsLastLap(track)) return;
    const GridObjectComponent* start = track.StartPiece();
    const GridObjectComponent* previous = track.LanePiece(previousTrackPath);
    // Passes only in the frame where the path changes from the start piece to another one.
    if (start == nullptr || previous != start || track.LanePiece(m_Vehicle->CurrentTrackPath()) == start) return;
    // Too short a lap: driving back and forth across the exit starts the distance again.
    if (!TryRaceEnd()) m_AccumulatedDistancePerLap = 0.0f;
}

void VehicleLapDetector::JumpTest(const IVehicleLapTrack& track, Engine::Vector3 previousPosition) {
    if (IsLastLap(track)) return;
    // Tests the whole segment moved in this frame, so a fast car cannot skip over the line between
    // two frames. A lap that is too short keeps its distance here, unlike in TrackTest.
    if (Utilities::TRUtilities::Intersects(Level(previousPosition), Level(GridAnchorPosition(*m_Vehicle)),
                                           m_EndAnchorLine.m_Left, m_EndAnchorLine.m_Right))
        TryRaceEnd();
}

bool VehicleLapDetector::TryRaceEnd() {
    // The limit itself counts: 5.9 units are refused, 6.0 are accepted.
    if (m_AccumulatedDistancePerLap < MINIMUM_LAP_DISTANCE) return false;
    // Reset before the dispatch, so a listener that looks at the detector already finds it waiting
    // for the next lap.
    m_IsDetectingLap = false;
    m_AccumulatedDistancePerLap = 0.0f;
    RaceEndGameEvent raceEnd(m_Vehicle, m_Vehicle->PlayerID());
    Utilities::GameEventDispatcher::DispatchEvent(raceEnd);
    return true;
}

void VehicleLapDetector::TriggerNewLapEvent() {
    if (m_Vehicle == nullptr) return;
    const IVehicleLapTrack* track = Track();
    RaceLapCompleteEvent::TriggerEvent(m_Vehicle, m_RaceProgress ? m_RaceProgress->LapsCompleted : 0,
                                       track != nullptr ? track->RaceMaxLaps() : 0, m_Vehicle->PlayerID());
}

}  // namespace Tamsel::Racing
