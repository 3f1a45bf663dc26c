// Track followers released by the navigation manager: a navigation probe
// drives 1 unit per step and branches at every junction so that each branch
// is explored by a probe of its own; a distance probe follows a planned route
// until it has travelled a given distance.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "framework/tracks/vehicle/VehicleBase.h"

namespace Tamsel::Gameplay::Tracks::Navigation {

class PointOfInterest;

class Probe : public Vehicle::VehicleBase {
public:
    static constexpr float SearchMinDistanceTrigger = 2.0f;

    float SearchVelocity() const { return m_SearchVelocity; }
    void SetSearchVelocity(float value) { m_SearchVelocity = value; }

    /// Outside one-frame searches the probe steps itself every frame.
    bool SelfStepping = false;

    void Update() override;
    /// One step of the search; returns whether the probe moved.
    virtual bool UpdateProbe(float /*deltaTime*/) { return false; }

private:
    float m_SearchVelocity = 200.0f;
};

class NavigationProbe : public Probe {
public:
    std::function<void(NavigationProbe*)> OnTargetReached;
    /// Called with the path of every branch this probe leaves to a new probe.
    std::function<void(NavigationProbe*, Track::TrackPath*)> OnBranch;

    Engine::Ref<PointOfInterest> Target;
    Engine::Ref<Track::TrackPath> PathToInclude;
    Engine::Ref<Track::TrackPath> Include;

    const std::vector<std::string>& VisitedTrackIds() const { return m_VisitedTrackIds; }
    void SetVisitedTrackIds(std::vector<std::string> ids) { m_VisitedTrackIds = std::move(ids); }
    bool HasVisited(const std::string& id) const;

    /// Always moves 1 unit, whatever the distance asked.
    bool MoveBy(float distance) override;
    Track::TrackPath* GetNextTrackPath() override;
    bool UpdateProbe(float deltaTime) override;
    void OnDestroy() override;

private:
    std::vector<std::string> m_VisitedTrackIds;
};

class DistanceProbe : public Probe {
public:
    std::function<void(DistanceProbe*)> OnDistanceReached;
    float TargetDistance = 0.0f;

    bool UpdateProbe(float deltaTime) override;
    void OnDestroy() override;
};

}  // namespace Tamsel::Gameplay::Tracks::Navigation
