/*
 * Turns a car's place on its track path into a target velocity and into stunt or boost effects
 * that fire once per car. TrackMarkerCar::FromVehicle takes a snapshot of the car, and the
 * velocity lookup and the effect firing both work from that snapshot. Both walk their lists by
 * position and stop early, so the lists must be in ascending TrackRatio order. A car heading for
 * the path's start has its ratio mirrored to 1 - r and the lists walked from the back.
 */
#include "game/tracks/markers/TrackMarkers.h"

#include <algorithm>

#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing::Vehicles::Track {

namespace {

/// Linear step between two marker velocities, clamped; no step when the ratios meet.
template <typename Velocity>
float TrackMarkersBlend(float ratio, const Velocity& from, const Velocity& to) {
    float span = to.TrackRatio - from.TrackRatio;
    float t = span == 0.0f ? 0.0f : std::clamp((ratio - from.TrackRatio) / span, 0.0f, 1.0f);
    // From velocity 10 at ratio 0.2 to 30 at 0.6, a car at 0.3 has t = 0.25 and gets 15.
    return from.TargetVelocity + t * (to.TargetVelocity - from.TargetVelocity);
}

/// Fires, in travel order, the markers of one list the car has reached.
template <typename Marker>
void TrackMarkersFireReached(std::vector<Marker>& markers, const TrackMarkerCar& car) {
    if (markers.empty()) return;
    float r = car.m_TrackRatio;
    if (car.m_IsTowardEndOfPath) {
        for (auto& marker : markers) {
            // With markers at 0.2, 0.5 and 0.8, a car at 0.5 reaches the first two and stops at
            // the third. Markers already passed are visited again on later calls; the per-car gate
            // keeps them from repeating.
            if (r < marker.TrackRatio) break;
            marker.DoDirectionalEffect(car, true);
        }
        return;
    }
    for (auto it = markers.rbegin(); it != markers.rend(); ++it) {
        // The ratio counts distance travelled, so a car that has covered 0.3 from the end stands
        // at 0.7: a marker at 0.8 fires and one at 0.5 ends the walk.
        if (1.0f - r > it->TrackRatio) break;
        it->DoDirectionalEffect(car, false);
    }
}

}  // namespace

std::optional<TrackMarkerCar> TrackMarkerCar::FromVehicle(const VehicleComponent* car, ITrackStuntPerformer* stunts) {
    if (car == nullptr) return std::nullopt;
    TRVehicleBase* follower = car->VehicleBase();
    if (follower == nullptr || follower->CurrentTrackPath() == nullptr) return std::nullopt;
    TrackMarkerCar view;
    view.m_VehicleId = car->GetInstanceID();
    view.m_TrackRatio = follower->GetCurrentTrackRatio();
    view.m_IsTowardEndOfPath = follower->IsTowardEndOfTrackPath();
    view.m_MaxVelocity = car->GetMaxVelocity();
    view.m_Stunts = stunts;
    return view;
}

// The car is recorded only if the override goes on to the base one-argument version. An override
// that declines leaves the marker armed, and it is tried again on the next call.
void TrackMarker::DoDirectionalEffect(const TrackMarkerCar& car, bool isMovingTowardsEndOfPath) {
    bool directionAllowed = isMovingTowardsEndOfPath ? m_Directional >= 0 : m_Directional <= 0;
    if (!directionAllowed || HasAffected(car.m_VehicleId)) return;
    DoDirectionalEffect(car);
}

void TrackVelocityMarker::DoDirectionalEffect(const TrackMarkerCar& car) {
    // The speed itself comes from the target-velocity lookup; the marker only
    // remembers the car it boosted.
    if (m_TriggerBoostVFX) TrackMarker::DoDirectionalEffect(car);
}

void TrackStuntMarker::DoDirectionalEffect(const TrackMarkerCar& car) {
    // Written as a negated comparison so that a NaN duration is refused along with zero and
    // negative ones.
    if (!(m_StuntDuration > 0.0f) || car.m_Stunts == nullptr) return;
    if (m_IsAngleTarget) {
        // This branch does not ask IsInStunt, so an angle target is requested even while a stunt
        // is running.
        car.m_Stunts->AnimateToEulerAngle(m_TargetAngle, m_AdditionalRotations, m_StuntDuration, m_StuntEaseType);
    } else {
        // A car busy with a stunt is not recorded, so the marker tries again later.
        if (car.m_Stunts->IsInStunt()) return;
        car.m_Stunts->DoStunt(m_TargetAngle, m_StuntDuration, m_StuntEaseType);
    }
    TrackMarker::DoDirectionalEffect(car);
}

// The flag, not an empty list, marks the cache as built, so a list with only zero velocities is
// scanned once. Zero-velocity markers drop out of the lookup here but still take part in effect
// firing.
const std::vector<TrackMarkers::ValidVelocity>& TrackMarkers::ValidVelocities() {
    if (!m_ValidVelocitiesBuilt) {
        m_ValidVelocitiesBuilt = true;
        for (const auto& marker : m_TrackVelocities)
            if (marker.TargetVelocity != 0.0f) m_ValidVelocities.push_back({marker.TrackRatio, marker.TargetVelocity});
    }
    return m_ValidVelocities;
}

std::optional<float> TrackMarkers::GetTargetVelocity(const TrackMarkerCar& car) {
    if (ValidVelocities().empty()) return std::nullopt;
    float value = car.m_IsTowardEndOfPath ? GetTargetVelocityForwards(car.m_TrackRatio)
                                          : GetTargetVelocityReverse(1.0f - car.m_TrackRatio);
    // In fraction mode a value of 0.8 with a maximum velocity of 50 gives 40.
    return GetTargetVelocity(value, car.m_MaxVelocity);
}

float TrackMarkers::GetTargetVelocityForwards(float trackRatio) {
    const auto& markers = ValidVelocities();
    if (markers.empty()) return 0.0f;
    size_t n = markers.size();
    // Finds the first marker beyond the car. With 10 at 0.2 and 20 at 0.6, ratio 0.1 gives 10, 0.4
    // gives 15 and 0.9 gives 20.
    size_t i = 0;
    while (i < n && markers[i].TrackRatio <= trackRatio) ++i;
    if (i == 0) return markers[0].TargetVelocity;
    if (i == n) return markers[n - 1].TargetVelocity;
    return TrackMarkersBlend(trackRatio, markers[i - 1], markers[i]);
}

float TrackMarkers::GetTargetVelocityReverse(float trackRatio) {
    const auto& markers = ValidVelocities();
    if (markers.empty()) return 0.0f;
    int n = static_cast<int>(markers.size());
    // Signed, because j runs down to -1 when no marker lies below the ratio. With 10 at 0.2, 20 at
    // 0.5 and 40 at 0.9, ratio 0.7 stops at j = 1 and blends to 30, while 0.4 stops at j = 0 and
    // gives 10.
    int j = n - 1;
    while (j >= 0 && markers[j].TrackRatio >= trackRatio) --j;
    // In reverse the first marker's velocity holds up to the second marker.
    if (j <= 0) return markers[0].TargetVelocity;
    if (j == n - 1) return markers[n - 1].TargetVelocity;
    return TrackMarkersBlend(trackRatio, markers[j], markers[j + 1]);
}

void TrackMarkers::DoDirectionalEffects(const TrackMarkerCar& car) {
    TrackMarkersFireReached(m_TrackVelocities, car);
    TrackMarkersFireReached(m_TrackStunts, car);
}

void TrackMarkers::RemoveVehicleEffects(int vehicleId) {
    for (auto& marker : m_TrackVelocities) marker.RemoveVehicleEffect(vehicleId);
    for (auto& marker : m_TrackStunts) marker.RemoveVehicleEffect(vehicleId);
}

void TrackMarkers::ClearVehicleEffects() {
    for (auto& marker : m_TrackVelocities) marker.ClearVehicleEffects();
    for (auto& marker : m_TrackStunts) marker.ClearVehicleEffects();
}

}  // namespace Tamsel::Racing::Vehicles::Track
