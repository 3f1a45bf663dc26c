// The pop-up of a garage slot's car: spawn particles, then the anchor grows
// back from a flat Y scale with an out-bounce after a short delay.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class GarageVehicleAnchorAnimationHandler : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_SpawnCarParticles;  // played on every show
    float m_SpawnAnimationDelayTime = 0.5f;                                // seconds before the bounce
    float m_SpawnAnimationDuration = 1.0f;                                 // seconds of the bounce

    void Initialize(Engine::Transform* vehicleAnchor);
    /// Plays the particles and shows the anchor; animated, it bounces back to its scale.
    void ShowVehicle(bool withAnimation);
    /// Deactivates the anchor.
    void HideVehicle();
    /// Drops the anchor and kills the running bounce.
    void CleanUp();
    Engine::Transform* VehicleAnchor() const { return m_VehicleAnchor.get(); }

    void OnDestroy() override { CleanUp(); }

    static void DescribeFields(Engine::FieldTable<GarageVehicleAnchorAnimationHandler>& f);

private:
    Engine::Ref<Engine::Transform> m_VehicleAnchor;    // the slot's anchor
    Engine::Tweening::Tween m_SpawnAnimationSequence;  // the running bounce
};

}  // namespace Tamsel::Racing
