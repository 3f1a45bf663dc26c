// The car's lap detector: on a looping race track it reports a lap when the
// car leaves the start piece after having driven at least 6 units since the
// last one. It does not count laps: it sends a RaceEndGameEvent, the race
// counts the lap and asks the car to announce it (TriggerNewLapEvent, a
// RaceLapCompleteEvent). On the last lap it stays silent, since the start
// piece's finish line ends the race. The distance is signed: driving
// backwards, on the track or in the air, takes it back. The first exit
// from the start piece after a lap (or the start) only arms the detector.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/framework/vehicles/RaceProgress.h"
#include "game/vehicles/IVehicleLapTrack.h"

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {

class VehicleComponent;

class VehicleLapDetector {
public:
    /// The shortest lap that counts, in world units.
    static constexpr float MINIMUM_LAP_DISTANCE = 6.0f;

    /// Made with the car; it acts only while the scene runs a race.
    void Create(VehicleComponent* vehicle) { m_Vehicle = vehicle; }
    /// Reads the start piece's lines and arms nothing: the car is on the start piece. Outside a
    /// race, without the road's lap service or without a start piece nothing is read.
    void Initialize();
    /// The end of the car's frame: `previousPosition` and `previousTrackPath` are the grid
    /// anchor's position and the follower's path at the frame's start, `deltaTime` the unscaled
    /// frame time.
    void DetectLap(Engine::Vector3 previousPosition, const Gameplay::Tracks::Track::TrackPath* previousTrackPath,
                   float deltaTime);
    /// Announces the lap the race has just counted.
    void TriggerNewLapEvent();
    void OnRaceRestarted() { ResetLapDetectionVariables(false); }
    /// Distance back to 0; unless `resetDistanceOnly`, not detecting either.
    void ResetLapDetectionVariables(bool resetDistanceOnly);
    void CleanUp();

    bool IsStartingNewLap() const { return !m_IsDetectingLap; }
    const std::string& TrackPathAfterStartPiece() const { return m_TrackPathAfterStartPiece; }
    /// Left the start piece on this lap, on a looping track, onto a known path.
    bool HasLeftStartPieceInLoopingTracks() const;
    float AccumulatedDistancePerLap() const { return m_AccumulatedDistancePerLap; }
    bool IsInitialized() const { return m_IsInitialized; }
    const LapLine& StartAnchorLine() const { return m_StartAnchorLine; }
    const LapLine& EndAnchorLine() const { return m_EndAnchorLine; }

    std::shared_ptr<RaceProgress> m_RaceProgress;  // the car's progress in the race; none outside one
    bool m_IsDetectingLap = false;                 // the car has left the start piece on this lap
    std::string m_TrackPathAfterStartPiece;        // the first path after the start piece; empty before

private:
    const IVehicleLapTrack* Track() const;
    bool IsLastLap(const IVehicleLapTrack& track) const;
    void AccumulateDistance(float deltaTime);
    void TrackTest(const IVehicleLapTrack& track, const Gameplay::Tracks::Track::TrackPath* previousTrackPath);
    void JumpTest(const IVehicleLapTrack& track, Engine::Vector3 previousPosition);
    bool TryRaceEnd();

    VehicleComponent* m_Vehicle = nullptr;
    bool m_IsInitialized = false;
    LapLine m_StartAnchorLine;
    LapLine m_EndAnchorLine;
    float m_AccumulatedDistancePerLap = 0.0f;
};

}  // namespace Tamsel::Racing
