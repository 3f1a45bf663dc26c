/*
 * Moves car ids between two lists as cars pass the vortex-trigger line and then the finish line,
 * reporting each step to the listener. UpdateCarProgress adds to the crossed list and
 * EvaluateVehicles removes from it, so a race finish counts only after a recorded vortex crossing.
 * A car leaves the watched list on its last lap; before that it stays watched for the next
 * crossing.
 */
#include "game/tracks/finish/FinishLineLapTracker.h"

#include <algorithm>

namespace Tamsel::Racing {

namespace {

bool FinishLineLapContains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Removes every copy of the id; an absent id changes nothing.
void FinishLineLapErase(std::vector<int>& ids, int id) {
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

const FinishLineCarFrame* FinishLineLapFind(const std::vector<FinishLineCarFrame>& cars, int id) {
    for (const auto& car : cars)
        if (car.m_VehicleId == id) return &car;
    return nullptr;
}

}  // namespace

void FinishLineLapTracker::StartRace(const std::vector<int>& vehicleIds) {
    m_TriggeringVehicles = vehicleIds;
    m_CrossedVortexVehicles.clear();
    m_RaceEndSequenceTriggered = false;
}

void FinishLineLapTracker::Clear() {
    m_TriggeringVehicles.clear();
    m_CrossedVortexVehicles.clear();
    m_RaceEndSequenceTriggered = false;
}

void FinishLineLapTracker::EvaluateVehicles(const std::vector<FinishLineCarFrame>& cars, bool isRace,
                                            IFinishLineLapListener& listener) {
    for (const auto& car : cars) {
        bool reached = isRace ? (IsInBetweenVortexAndFinishLines(car.m_VehicleId) && car.m_CrossesFinishLine)
                              : car.m_CrossesVortexLine;
        if (!reached) continue;
        // Erased before the report, so a listener asking about this car no longer finds it between
        // the lines.
        FinishLineLapErase(m_CrossedVortexVehicles, car.m_VehicleId);
        listener.OnReachedFinishLine(car.m_VehicleId);
    }
}

void FinishLineLapTracker::UpdateCarProgress(const std::vector<FinishLineCarFrame>& cars, bool isRace, bool isLooping,
                                             IFinishLineLapListener& listener) {
    // A copy: finished cars leave the watched list during the scan.
    std::vector<int> watched = m_TriggeringVehicles;
    for (auto it = watched.rbegin(); it != watched.rend(); ++it) {
        const FinishLineCarFrame* car = FinishLineLapFind(cars, *it);
        // A car without a frame stays watched. One already between the lines is skipped, so a
        // single pass is not reported again on later frames.
        if (car == nullptr || IsInBetweenVortexAndFinishLines(car->m_VehicleId) || !car->m_CrossesVortexLine) continue;
        if (isRace && !car->m_IsAtLastLap) {
            // On a loop the lap is counted by the start piece: this car is not recorded, but the
            // scan goes on so another car's crossing in the same frame is not lost.
            if (isLooping) continue;
            listener.OnVortexCrossedNotLoopingNotFinalLap(car->m_VehicleId);
        }
        // Recorded before OnVortexCrossed, so the listener already sees the car as between the
        // lines.
        m_CrossedVortexVehicles.push_back(car->m_VehicleId);
        listener.OnVortexCrossed(car->m_VehicleId);
        if (car->m_IsAtLastLap) {
            // Unwatched before OnVehicleFinished, so a WatchAgain call from that report is not
            // undone here. The scan runs on the copy, so such a car is not visited twice in this
            // call.
            FinishLineLapErase(m_TriggeringVehicles, car->m_VehicleId);
            listener.OnVehicleFinished(car->m_VehicleId);
            // Non-human cars finish without starting the sequence. The flag lets it start once
            // until StartRace or Clear resets it.
            if (!m_RaceEndSequenceTriggered && car->m_IsHuman) {
                m_RaceEndSequenceTriggered = true;
                listener.OnRaceEndSequenceTriggered();
            }
        }
    }
}

void FinishLineLapTracker::WatchAgain(int vehicleId) {
    // Avoids a second entry for the id. The crossed list is left alone, so a car still between the
    // lines is passed over until EvaluateVehicles releases it.
    if (!IsWatched(vehicleId)) m_TriggeringVehicles.push_back(vehicleId);
}

bool FinishLineLapTracker::IsWatched(int vehicleId) const {
    return FinishLineLapContains(m_TriggeringVehicles, vehicleId);
}

bool FinishLineLapTracker::IsInBetweenVortexAndFinishLines(int vehicleId) const {
    return FinishLineLapContains(m_CrossedVortexVehicles, vehicleId);
}

}  // namespace Tamsel::Racing
