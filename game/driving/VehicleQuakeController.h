// The quake power-up: a shock wave runs ahead of the car along the track, a
// metre-long segment at a time, and knocks every other car it reaches on the
// track into the quake-collision state. The segments are measured along the
// road when the quake starts, each with the road's edges widened by a tenth.
#pragma once

#include <map>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/vehicles/PickupPowerUpController.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class VehicleCrossingFinishLineGameEvent;
class VehicleManager;

class VehicleQuakeController : public PickupPowerUpController {
public:
    static constexpr float SEGMENT_DISTANCE = 1.0f;
    static constexpr float EXTRA_WIDTH_RATIO = 1.1f;
    /// The track width for which the particles keep their own x scale.
    static constexpr float REFERENCE_TRACK_WIDTH = 3.85f;

    /// One segment of the wave's way: along the car's path, with the road's limits at its end.
    struct QuakeDataPoint {
        Engine::Vector3 m_StartPosition;
        Engine::Vector3 m_EndPosition;
        Engine::Vector3 m_LeftLimit;
        Engine::Vector3 m_RightLimit;
        Engine::Vector3 m_WorldUp;
        Engine::Vector3 m_WorldForward;
        float m_WidthRatio = 1.0f;
    };

    void Initialize(VehicleComponent* vehicleComponent) override;
    void UpdateController(float deltaTime) override;
    void CleanUp() override;
    /// On the track, and not on autopilot.
    bool CanActivate() const override;
    /// Measures the segments ahead and sends the wave (the argument is not used).
    void StartEffect(float duration) override;
    void StopEffect() override;

    bool IsActive() const { return m_IsActive; }
    float CurrentDistanceTraveled() const { return m_CurrentDistanceTraveled; }
    const std::map<int, QuakeDataPoint>& DataPoints() const { return m_DistanceSegmentToQuakeDataPoint; }

    static void DescribeFields(Engine::FieldTable<VehicleQuakeController>& fields);

private:
    void HitVehicles(const QuakeDataPoint& point);
    void PlaceParticles(const QuakeDataPoint& point);
    void OnCrossingFinishLine(VehicleCrossingFinishLineGameEvent& gameEvent);

    Engine::Ref<Engine::Transform> m_QuakeParticleContainer;
    Engine::Ref<Engine::ParticleSystem> m_QuakeParticleSystem;
    Engine::Ref<Engine::ParticleSystem> m_SmokeParticleSystem;
    Engine::Ref<Engine::ParticleSystem> m_ExplosionParticleSystem;
    VehicleManager* m_VehicleManager = nullptr;
    bool m_IsActive = false;
    float m_CurrentDistanceTraveled = 0.0f;
    float m_QuakeDistancePerSecond = 0.0f;
    int m_DistanceSegments = 0;
    std::map<int, QuakeDataPoint> m_DistanceSegmentToQuakeDataPoint;
    Engine::Vector3 m_InitialQuakeShapeScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 m_InitialSmokeShapeScale{1.0f, 1.0f, 1.0f};
    Engine::Vector3 m_InitialExplosionShapeScale{1.0f, 1.0f, 1.0f};
    std::vector<Engine::Ref<VehicleComponent>> m_VehicleSnapshot;  // the cars as they were at the test's start
};

}  // namespace Tamsel::Racing
