// Turns the particles a system emits like its own node: every frame while
// the system plays, the start rotation about x, y and z follows the node's
// world Euler angles (x on top of the start rotation the system had at
// creation).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Engine {
class ParticleSystem;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class ParticleAngleSetter : public Engine::Behaviour {
public:
    Engine::Ref<Engine::ParticleSystem> m_Particle;  // the system whose new particles are turned

    float InitialXRotation() const { return m_InitialXRotation; }

    static void DescribeFields(Engine::FieldTable<ParticleAngleSetter>& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    float m_InitialXRotation = 0.0f;  // the start rotation about x at creation, as the system stores it
};

}  // namespace Tamsel::Racing
