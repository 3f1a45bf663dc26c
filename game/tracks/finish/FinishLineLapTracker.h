// The finish line's bookkeeping of a race: which cars are watched for the
// vortex-trigger line, which crossed it and must still reach the finish line,
// and when the race-end sequence starts. The finish-line component feeds it
// each frame with the cars' crossings and acts on what it reports.
#pragma once

#include <vector>

namespace Tamsel::Racing {

/// A car's state this frame, as the finish line sees it.
struct FinishLineCarFrame {
    int m_VehicleId = 0;
    bool m_IsHuman = false;
    bool m_IsAtLastLap = false;
    bool m_CrossesVortexLine = false;
    bool m_CrossesFinishLine = false;
};

/// What the bookkeeping reports.
class IFinishLineLapListener {
public:
    virtual ~IFinishLineLapListener() = default;
    /// The car crossed the vortex-trigger line on a non-looping track before its last lap.
    virtual void OnVortexCrossedNotLoopingNotFinalLap(int /*vehicleId*/) {}
    /// The car crossed the vortex-trigger line (the vortex event).
    virtual void OnVortexCrossed(int /*vehicleId*/) {}
    /// The car is on its last lap past the vortex line: it goes to the autopilot.
    virtual void OnVehicleFinished(int /*vehicleId*/) {}
    /// The first human on the last lap starts the race-end sequence.
    virtual void OnRaceEndSequenceTriggered() {}
    /// The car reached the finish line (the finish events, and in a race the race-end event).
    virtual void OnReachedFinishLine(int /*vehicleId*/) {}
};

class FinishLineLapTracker {
public:
    /// A race starts afresh: every car is watched, the race-end sequence not started.
    void StartRace(const std::vector<int>& vehicleIds);
    void Clear();

    /// The cars reaching the finish line, in the order given (players first). In a race a car
    /// must have crossed the vortex-trigger line first; outside one the vortex line is the finish.
    void EvaluateVehicles(const std::vector<FinishLineCarFrame>& cars, bool isRace, IFinishLineLapListener& listener);
    /// The watched cars crossing the vortex-trigger line, scanned from the last watched to the first.
    /// On a looping track a car before its last lap is passed over (the others are still looked at).
    void UpdateCarProgress(const std::vector<FinishLineCarFrame>& cars, bool isRace, bool isLooping,
                           IFinishLineLapListener& listener);

    /// The car is watched again (kept racing under the marketing camera).
    void WatchAgain(int vehicleId);
    bool IsWatched(int vehicleId) const;
    bool IsInBetweenVortexAndFinishLines(int vehicleId) const;
    bool RaceEndSequenceTriggered() const { return m_RaceEndSequenceTriggered; }
    bool HasWatchedVehicles() const { return !m_TriggeringVehicles.empty(); }

private:
    std::vector<int> m_TriggeringVehicles;
    std::vector<int> m_CrossedVortexVehicles;
    bool m_RaceEndSequenceTriggered = false;
};

}  // namespace Tamsel::Racing
