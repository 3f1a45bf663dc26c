// Scripted runs for a car on its autopilot: target velocities that change with
// the car's position on its track path, and stunts fired once as it passes.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Ease.h"

namespace Tamsel::Racing {
class VehicleComponent;
}

namespace Tamsel::Racing::Vehicles::Track {

/// What a stunt marker asks of a car's stunt controller.
class ITrackStuntPerformer {
public:
    virtual ~ITrackStuntPerformer() = default;
    virtual bool IsInStunt() const = 0;
    /// Turns the car's visual by the angles (Euler degrees) over the duration.
    virtual void DoStunt(const Engine::Vector3& angles, float duration, Engine::Tweening::Ease ease) = 0;
    /// Animates the car's visual to the absolute angles, with extra turns on top.
    virtual void AnimateToEulerAngle(const Engine::Vector3& angles, const Engine::Vector3& additionalRotations,
                                     float duration, Engine::Tweening::Ease ease) = 0;
};

/// The car as the markers see it: who it is and where it is on its path.
struct TrackMarkerCar {
    int m_VehicleId = 0;              // the car's instance id: the markers' key
    float m_TrackRatio = 0.0f;        // travelled distance over the path length, 0..1
    bool m_IsTowardEndOfPath = true;  // travelling toward the path's end anchor
    float m_MaxVelocity = 0.0f;       // the car's maximum velocity
    ITrackStuntPerformer* m_Stunts = nullptr;

    /// The view of a car on a track path; none without a car or a path.
    static std::optional<TrackMarkerCar> FromVehicle(const VehicleComponent* car, ITrackStuntPerformer* stunts);
};

class TrackMarker {
public:
    virtual ~TrackMarker() = default;

    virtual void ManualUpdate(float /*deltaTime*/) {}
    /// Re-arms the marker for the car; true when it had acted on it.
    virtual bool RemoveVehicleEffect(int vehicleId) { return m_AffectedVehicles.erase(vehicleId) > 0; }
    /// Re-arms the marker for every car.
    void ClearVehicleEffects() { m_AffectedVehicles.clear(); }
    /// The direction and once-per-car gate in front of the marker's effect.
    void DoDirectionalEffect(const TrackMarkerCar& car, bool isMovingTowardsEndOfPath);
    bool HasAffected(int vehicleId) const { return m_AffectedVehicles.count(vehicleId) > 0; }

    float TrackRatio = 0.0f;
    /// 1 or more: toward the path's end only; 0: both ways; -1 or less: toward its start only.
    int m_Directional = 1;

protected:
    virtual void DoDirectionalEffect(const TrackMarkerCar& car) { m_AffectedVehicles.insert(car.m_VehicleId); }
    std::set<int> m_AffectedVehicles;
};

class TrackVelocityMarker : public TrackMarker {
public:
    using TrackMarker::DoDirectionalEffect;
    static void DescribeFields(Engine::FieldTable<TrackVelocityMarker>& fields);
    /// Absolute, or a fraction of the car's maximum velocity.
    float TargetVelocity = 0.0f;
    bool m_TriggerBoostVFX = false;

protected:
    void DoDirectionalEffect(const TrackMarkerCar& car) override;
};

class TrackStuntMarker : public TrackMarker {
public:
    using TrackMarker::DoDirectionalEffect;
    static void DescribeFields(Engine::FieldTable<TrackStuntMarker>& fields);
    Engine::Vector3 m_TargetAngle{};
    bool m_IsAngleTarget = false;
    Engine::Vector3 m_AdditionalRotations{};
    float m_StuntDuration = 0.0f;
    Engine::Tweening::Ease m_StuntEaseType = Engine::Tweening::Ease::Linear;

protected:
    void DoDirectionalEffect(const TrackMarkerCar& car) override;
};

class TrackMarkers {
public:
    static void DescribeFields(Engine::FieldTable<TrackMarkers>& fields);

    bool HasVelocities() const { return !m_TrackVelocities.empty(); }
    float BoostDuration() const { return m_BoostDuration; }

    /// The target velocity for the car now; none without valid markers.
    std::optional<float> GetTargetVelocity(const TrackMarkerCar& car);
    float GetTargetVelocity(float velocity, float maxVelocity) const {
        return m_IsAbsoluteVelocity ? velocity : velocity * maxVelocity;
    }
    float GetTargetVelocityForwards(float trackRatio);
    /// Called with the mirrored ratio (1 - r).
    float GetTargetVelocityReverse(float trackRatio);

    /// Fires the velocity, then the stunt markers the car has reached.
    void DoDirectionalEffects(const TrackMarkerCar& car);
    /// Re-arms every marker for the car (called when the car leaves the race).
    void RemoveVehicleEffects(int vehicleId);
    /// Re-arms every marker for every car (called when a race is set up).
    void ClearVehicleEffects();

    std::vector<TrackVelocityMarker> m_TrackVelocities;
    std::vector<TrackStuntMarker> m_TrackStunts;
    bool m_IsAbsoluteVelocity = false;
    float m_BoostDuration = 0.5f;

private:
    /// A marker's ratio and velocity, copied so later edits of the list leave the lookup alone.
    struct ValidVelocity {
        float TrackRatio;
        float TargetVelocity;
    };
    const std::vector<ValidVelocity>& ValidVelocities();

    std::vector<ValidVelocity> m_ValidVelocities;
    bool m_ValidVelocitiesBuilt = false;
};

}  // namespace Tamsel::Racing::Vehicles::Track
