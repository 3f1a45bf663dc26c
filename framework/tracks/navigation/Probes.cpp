/*
 * Moves search probes along the track and reports when they arrive. A navigation probe choosing
 * its next path hands the unvisited alternatives to OnBranch and records the first candidate when
 * it takes that one, so the visited list also keeps it from looping. After a move it compares its
 * path with the target's, while a distance probe compares its travelled distance. Answers go out
 * through handlers; the return value tells only whether the probe moved.
 */
#include "framework/tracks/navigation/Probes.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/tracks/navigation/PointOfInterest.h"
#include "framework/tracks/track/TrackController.h"
#include "framework/tracks/track/TrackPath.h"

namespace Tamsel::Gameplay::Tracks::Navigation {

void Probe::Update() {
    if (SelfStepping) UpdateProbe(Engine::Time::deltaTime());
}

bool NavigationProbe::HasVisited(const std::string& id) const {
    return std::find(m_VisitedTrackIds.begin(), m_VisitedTrackIds.end(), id) != m_VisitedTrackIds.end();
}

bool NavigationProbe::MoveBy(float) { return VehicleBase::MoveBy(1.0f); }

Track::TrackPath* NavigationProbe::GetNextTrackPath() {
    Track::TrackPath* current = CurrentTrackPath();
    if (current == nullptr) return nullptr;
    const std::vector<Track::TrackPath*> candidates =
        Track::TrackController::Instance()->GetNextTrackPaths(transform()->position(), current);
    if (candidates.empty()) return nullptr;
    if (Track::TrackPath* start = PathToInclude.get();
        start != nullptr && std::find(candidates.begin(), candidates.end(), start) != candidates.end())
        return start;
    // Index 0 is left for this probe. With candidates A, B, C and B visited, OnBranch gets C, then
    // A is recorded and returned. Recording comes last, so handlers still see the list without A.
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        if (HasVisited(candidates[i]->ID)) continue;
        if (auto branch = OnBranch) branch(this, candidates[i]);
    }
    Track::TrackPath* first = candidates.front();
    if (HasVisited(first->ID)) return nullptr;
    m_VisitedTrackIds.push_back(first->ID);
    return first;
}

bool NavigationProbe::UpdateProbe(float deltaTime) {
    if (CurrentTrackPath() == nullptr) return false;
    const bool moved = MoveBy(deltaTime);
    PointOfInterest* target = Target.get();
    // Read again because the move may have changed the path.
    Track::TrackPath* current = CurrentTrackPath();
    if (target == nullptr || current == nullptr || current != target->Path.get()) return moved;
    if (Track::TrackPath* include = Include.get(); include != nullptr && !HasVisited(include->ID)) return moved;
    // A copy: the answer drops this probe's handlers while it runs.
    if (auto reached = OnTargetReached) reached(this);
    return moved;
}

void NavigationProbe::OnDestroy() {
    OnTargetReached = nullptr;
    OnBranch = nullptr;
    Probe::OnDestroy();
}

bool DistanceProbe::UpdateProbe(float deltaTime) {
    if (CurrentTrackPath() == nullptr) return false;
    // Caps a step at 2 units: velocity 200 with a 0.02 step asks for 4 and moves 2.
    const bool moved = MoveBy(std::clamp(SearchVelocity() * deltaTime, 0.0f, SearchMinDistanceTrigger));
    if (TraveledDistance() > TargetDistance && OnDistanceReached) {
        auto reached = OnDistanceReached;
        reached(this);
    }
    return moved;
}

void DistanceProbe::OnDestroy() {
    OnDistanceReached = nullptr;
    Probe::OnDestroy();
}

}  // namespace Tamsel::Gameplay::Tracks::Navigation
