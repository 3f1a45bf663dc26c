/*
 * Searches the track network with probes sent out from a vehicle's current path. At a junction a
 * child probe is released onto the branch with the path IDs visited so far; the first probe to
 * reach the target hands its IDs to the vehicle as its route, and the rest are cleared. In
 * one-frame mode the manager steps the probes in a loop inside the search call; otherwise they
 * step themselves and the answer comes later through their handlers. The distance search uses the
 * same list and flags with a single probe that follows the vehicle's queue.
 */
#include "framework/tracks/navigation/NavigationManager.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/tracks/navigation/AutoPilotZone.h"

namespace Tamsel::Gameplay::Tracks::Navigation {

const std::string& PointOfInterest::Name() const { return gameObject()->name(); }

void PointOfInterest::DescribeFields(Engine::FieldTable<PointOfInterest>& f) {
    f.Field("CameraTarget", &PointOfInterest::CameraTarget);
    f.Field("AutoPilotZone", &PointOfInterest::AutoPilotZone);
    f.Field("Path", &PointOfInterest::Path);
    f.Field("PointOfInterestType", &PointOfInterest::Type);
}

// The keys are separate from the member names: the key PointOfInterest belongs to the list
// PointsOfInterest.
void NavigationManager::DescribeFields(Engine::FieldTable<NavigationManager>& f) {
    f.Field("AutoFillPointOfInterestList", &NavigationManager::AutoFillPointOfInterestList);
    f.Field("PointOfInterest", &NavigationManager::PointsOfInterest);
    f.Field("SearchVelocity", &NavigationManager::SearchVelocity);
    f.Field("IsOneFrameMode", &NavigationManager::m_IsOneFrameMode);
}

void NavigationManager::Awake() { s_Instance = this; }

void NavigationManager::OnDestroy() {
    // The probes' handlers capture this manager, so they are dropped before it goes.
    ClearAllProbes();
    // A newer manager may have taken the slot in Awake; destroying an older one must not empty it.
    if (s_Instance == this) s_Instance = nullptr;
}

void NavigationManager::Start() {
    if (!AutoFillPointOfInterestList) return;
    PointsOfInterest.clear();
    for (Engine::GameObject* go : Engine::GameObject::FindGameObjectsWithTag(PointOfInterest::Tag))
        if (auto* point = go->GetComponent<PointOfInterest>()) PointsOfInterest.emplace_back(point);
}

// Matches the game object's name exactly; when two points share a name, the earlier one in the
// list wins.
PointOfInterest* NavigationManager::FindPointOfInterest(const std::string& name) const {
    for (const auto& point : PointsOfInterest)
        if (point && point->Name() == name) return point.get();
    return nullptr;
}

PointOfInterest* NavigationManager::GetRandomPointOfInterest(const std::string& poiToIgnore,
                                                             const std::string& type) const {
    std::vector<PointOfInterest*> choices;
    for (const auto& point : PointsOfInterest)
        if (point && point->Name() != poiToIgnore && point->Type == type) choices.push_back(point.get());
    if (choices.empty()) return nullptr;
    return choices[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(choices.size())))];
}

template <typename T>
T* NavigationManager::CreateProbe(Engine::Vector3 position, Engine::Vector3 forward, Track::TrackPath* path) {
    Engine::GameObject* go = Engine::GameObject::Create("Probe");
    go->transform()->setPosition(position);
    if (forward.sqrMagnitude() > 0.0f) go->transform()->setForward(forward);
    T* probe = go->AddComponent<T>();
    probe->SetSearchVelocity(SearchVelocity);
    // In one-frame mode StepAllProbes does the stepping, so a probe must not step itself as well.
    probe->SelfStepping = !m_IsOneFrameMode;
    probe->InitPosition(path, position);
    m_ActiveProbes.emplace_back(probe);
    return probe;
}

NavigationProbe* NavigationManager::SpawnNavigationProbe(PointOfInterest* target, Engine::Vector3 position,
                                                         Engine::Vector3 forward, Track::TrackPath* path,
                                                         Track::TrackPath* include) {
    // Probes that have stopped moving still count, since ClearAllProbes empties the list as a
    // whole.
    if (static_cast<int>(m_ActiveProbes.size()) >= MaxProbes) {
        // Warned once per search: starting a search resets the flag, and StepAllProbes reads it to
        // give up.
        if (!m_CapReached)
            Debugging::Detamsel::LogWarning("Navigation search stopped branching: too many probes.", this);
        m_CapReached = true;
        return nullptr;
    }
    auto* probe = CreateProbe<NavigationProbe>(position, forward, path);
    probe->Target = target;
    probe->PathToInclude = path;
    probe->Include = include;
    probe->OnTargetReached = [this](NavigationProbe* p) { OnBestRouteFound(p); };
    // The child is made by this same function, so it can branch in turn; it starts at the parent's
    // place and heading, but on the branch.
    probe->OnBranch = [this](NavigationProbe* parent, Track::TrackPath* branch) {
        NavigationProbe* child = SpawnNavigationProbe(parent->Target.get(), parent->transform()->position(),
                                                      parent->transform()->forward(), branch, parent->Include.get());
        if (child == nullptr) return;
        // Works on a copy, so the parent's own list stays as it is: with A and B visited and
        // branch C, the child starts with A, B, C.
        std::vector<std::string> ids = parent->VisitedTrackIds();
        ids.push_back(branch->ID);
        child->SetVisitedTrackIds(std::move(ids));
        // Replaces the branch that SpawnNavigationProbe put here, so every descendant keeps the
        // path the search began on.
        child->PathToInclude = parent->PathToInclude;
    };
    return probe;
}

bool NavigationManager::SearchBestPath(const std::string& pointOfInterestName, Vehicle::VehicleBase* vehicle) {
    return SearchBestPath(pointOfInterestName, pointOfInterestName, vehicle);
}

bool NavigationManager::SearchBestPath(const std::string& destination, const std::string& intersection,
                                       Vehicle::VehicleBase* vehicle) {
    CurrentVehicle = vehicle;
    PointOfInterest* target = FindPointOfInterest(destination);
    if (target == nullptr || vehicle == nullptr || vehicle->CurrentTrackPath() == nullptr) return false;
    Track::TrackPath* include = nullptr;
    if (intersection != destination) {
        PointOfInterest* through = FindPointOfInterest(intersection);
        if (through == nullptr || through->Path.get() == nullptr) {
            Debugging::Detamsel::LogWarning("Navigation search: no point of interest named " + intersection, this);
            return false;
        }
        include = through->Path.get();
    }
    HasFoundBestRoute = false;
    m_CapReached = false;
    Engine::Transform* t = vehicle->transform();
    if (SpawnNavigationProbe(target, t->position(), t->forward(), vehicle->CurrentTrackPath(), include) == nullptr)
        return false;
    // Here the result says whether a route was found, and the vehicle already has it; in the other
    // mode true just means that the search has started.
    if (m_IsOneFrameMode) return UpdateAllProbes();
    return true;
}

bool NavigationManager::FindPositionFromVehicle(Vehicle::VehicleBase* vehicle, float distance) {
    CurrentVehicle = vehicle;
    if (vehicle == nullptr || vehicle->CurrentTrackPath() == nullptr) return false;
    HasFoundBestRoute = false;
    m_CapReached = false;
    Engine::Transform* t = vehicle->transform();
    auto* probe = CreateProbe<DistanceProbe>(t->position(), t->forward(), vehicle->CurrentTrackPath());
    probe->TargetDistance = distance;
    // The vehicle's queue as it stands: setting it through SetDestinationPathIds
    // would put the probe's current path in front and send it round that path again.
    probe->SetDestinationPathIdList(vehicle->DestinationPathIds());
    probe->OnDistanceReached = [this](DistanceProbe* p) { OnDistanceReached(p); };
    if (m_IsOneFrameMode) return UpdateAllProbes();
    return true;
}

bool NavigationManager::UpdateAllProbes() {
    // While this is set, ClearAllProbes parks the probes' objects in m_Retired, and they are
    // destroyed below once no probe is running.
    m_IsStepping = true;
    const bool found = StepAllProbes();
    m_IsStepping = false;
    for (const auto& go : m_Retired) Engine::Object::DestroyImmediate(go.get());
    m_Retired.clear();
    return found;
}

bool NavigationManager::StepAllProbes() {
    while (!HasFoundBestRoute && !m_ActiveProbes.empty()) {
        bool anyMoved = false;
        // A probe released at a junction starts stepping in the next pass, so it
        // sets off level with the probe that released it: an equally long branch
        // then goes to the earlier probe instead of to the one a step ahead.
        const std::size_t count = m_ActiveProbes.size();
        // UpdateProbe can reach handlers that append to the list or clear it, so it is read by
        // index, with HasFoundBestRoute tested before each read. Both answer handlers set that
        // flag before clearing; without it the next index would lie outside the emptied list.
        for (std::size_t i = 0; i < count && !HasFoundBestRoute; ++i) {
            Probe* probe = m_ActiveProbes[i].get();
            if (probe != nullptr && probe->UpdateProbe(FixedUpdateDeltaTime)) anyMoved = true;
        }
        if (HasFoundBestRoute) break;
        // Reaching the cap ends the search at the close of the pass, even if probes still move,
        // because a branch has been dropped; an answer found in the same pass has already left the
        // loop above.
        if (!anyMoved || m_CapReached) {
            Debugging::Detamsel::LogWarning("Navigation search found no route to its target.", this);
            ClearAllProbes();
            return false;
        }
    }
    return HasFoundBestRoute;
}

void NavigationManager::ClearAllProbes() {
    std::vector<Engine::Ref<Probe>> probes = std::move(m_ActiveProbes);
    m_ActiveProbes.clear();
    for (const auto& probe : probes) {
        Probe* p = probe.get();
        if (p == nullptr) continue;
        // A probe that is destroyed at the end of the frame lives on until then; with this off and
        // its handlers dropped, it cannot step itself or answer a search that is over.
        p->SelfStepping = false;
        if (auto* nav = dynamic_cast<NavigationProbe*>(p)) {
            nav->OnTargetReached = nullptr;
            nav->OnBranch = nullptr;
        } else if (auto* dist = dynamic_cast<DistanceProbe*>(p)) {
            dist->OnDistanceReached = nullptr;
        }
        // Inside a one-frame search the answering probe is still running: its
        // object goes once the step loop is done. Otherwise at the end of the frame.
        if (m_IsStepping)
            m_Retired.emplace_back(p->gameObject());
        else
            Engine::Object::Destroy(p->gameObject());
    }
}

void NavigationManager::OnBestRouteFound(NavigationProbe* probe) {
    probe->OnTargetReached = nullptr;
    const std::vector<std::string> route = probe->VisitedTrackIds();
    if (!m_IsOneFrameMode)
        for (const std::string& id : route) Debugging::Detamsel::Log("Navigation route: " + id, this);
    // A search spread over several frames may outlive its vehicle; the route is then still kept in
    // m_DestinationPathIds.
    if (Vehicle::VehicleBase* vehicle = CurrentVehicle.get()) {
        vehicle->ClearDestinationPathIds();
        vehicle->SetDestinationPathIds(route);
    }
    HasFoundBestRoute = true;
    m_DestinationPathIds = route;
    ClearAllProbes();
}

void NavigationManager::OnDistanceReached(DistanceProbe* probe) {
    probe->OnDistanceReached = nullptr;
    const Engine::Vector3 position = probe->transform()->position();
    // The vehicle's queue is left as it was; the listener just gets the position. Another search
    // should be started after this method returns, since the lines below close the current one and
    // clear the list.
    if (OnPointOnTrackFound) OnPointOnTrackFound(position);
    HasFoundBestRoute = true;
    ClearAllProbes();
}

}  // namespace Tamsel::Gameplay::Tracks::Navigation
