// The base of the racing cameras that circle the car: its virtual camera
// both follows and looks at the car's follow anchor (borrowed, not made),
// starts at a set heading and keeps turning at a set input rate through its
// orbital transposer.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/rendering/RacingCameraState.h"

namespace Engine::Rig {
class OrbitalTransposer;
}

namespace Tamsel::Racing {

class CinematicCameraState : public RacingCameraState {
public:
    /// The heading's input rate while the state is on.
    float m_RotationSpeed = 0.0f;
    /// The heading at start, degrees.
    float m_StartAngle = 0.0f;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CreateLookAt() override;
    void DestroyLookAt() override;
    void UpdateLookAtPosition(float /*deltaTime*/) override {}
    virtual void UpdateCameraRotation();

    Engine::Rig::OrbitalTransposer* OrbitalTransposer() const { return m_OrbitalTransposer.get(); }

    static void DescribeFields(Engine::FieldTable<CinematicCameraState>& fields);

protected:
    Engine::Ref<Engine::Rig::OrbitalTransposer> m_OrbitalTransposer;  // taken at initialisation
};

}  // namespace Tamsel::Racing
