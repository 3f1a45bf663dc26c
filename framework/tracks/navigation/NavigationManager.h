// Finds routes along the track by releasing probes on every branch at once:
// the first probe to reach the target gives its route to the vehicle's
// destination queue. Also finds the point a given distance ahead of a
// vehicle along its planned route.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/tracks/navigation/PointOfInterest.h"
#include "framework/tracks/navigation/Probes.h"

namespace Tamsel::Gameplay::Tracks::Navigation {

class NavigationManager : public Engine::Behaviour {
public:
    static constexpr float FixedUpdateDeltaTime = 0.02f;
    /// Upper bound on the probes one search may hold; a track that would need
    /// more fails the search instead of growing without end.
    static constexpr int MaxProbes = 512;

    std::function<void(Engine::Vector3)> OnPointOnTrackFound;
    Engine::Ref<Vehicle::VehicleBase> CurrentVehicle;
    bool AutoFillPointOfInterestList = true;
    std::vector<Engine::Ref<PointOfInterest>> PointsOfInterest;
    float SearchVelocity = 10.0f;
    bool HasFoundBestRoute = false;

    static NavigationManager* Instance() { return s_Instance; }
    static bool IsInstanceNull() { return s_Instance == nullptr; }

    bool IsOneFrameMode() const { return m_IsOneFrameMode; }
    void SetIsOneFrameMode(bool value) { m_IsOneFrameMode = value; }
    const std::vector<std::string>& DestinationPathIds() const { return m_DestinationPathIds; }
    void SetDestinationPathIds(std::vector<std::string> ids) { m_DestinationPathIds = std::move(ids); }
    const std::vector<Engine::Ref<Probe>>& ActiveProbes() const { return m_ActiveProbes; }

    void Awake() override;
    void Start() override;
    static void DescribeFields(Engine::FieldTable<NavigationManager>& f);
    void OnDestroy() override;

    /// Route search to the named point. Returns false when the search cannot
    /// start (no such point, no vehicle or no current path).
    bool SearchBestPath(const std::string& pointOfInterestName, Vehicle::VehicleBase* vehicle);
    /// Route search to `destination` through the path of the point named
    /// `intersection`; a missing intersection point fails the search.
    bool SearchBestPath(const std::string& destination, const std::string& intersection, Vehicle::VehicleBase* vehicle);
    bool FindPositionFromVehicle(Vehicle::VehicleBase* vehicle, float distance);

    PointOfInterest* FindPointOfInterest(const std::string& name) const;
    PointOfInterest* GetRandomPointOfInterest(const std::string& poiToIgnore, const std::string& type) const;
    void ClearAllProbes();

    /// Steps every active probe with the fixed step until one answers. Ends
    /// after a pass in which no probe moved, or when the probe cap is hit;
    /// returns whether an answer was found.
    bool UpdateAllProbes();

private:
    NavigationProbe* SpawnNavigationProbe(PointOfInterest* target, Engine::Vector3 position, Engine::Vector3 forward,
                                          Track::TrackPath* path, Track::TrackPath* include);
    template <typename T>
    T* CreateProbe(Engine::Vector3 position, Engine::Vector3 forward, Track::TrackPath* path);
    bool StepAllProbes();
    void OnBestRouteFound(NavigationProbe* probe);
    void OnDistanceReached(DistanceProbe* probe);

    static inline NavigationManager* s_Instance = nullptr;
    bool m_IsOneFrameMode = false;
    bool m_CapReached = false;
    bool m_IsStepping = false;
    std::vector<Engine::Ref<Engine::GameObject>> m_Retired;
    std::vector<Engine::Ref<Probe>> m_ActiveProbes;
    std::vector<std::string> m_DestinationPathIds;
};

}  // namespace Tamsel::Gameplay::Tracks::Navigation
