/*
 * Each fixed step it advances the kinematic body's target position by velocity times step until
 * the duration is used up, overshooting by less than one step.
 */
#include "engine/physics/KinematicMover.h"

#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

void KinematicMover::FixedUpdate() {
    if (m_Duration > 0.0f && m_Elapsed >= m_Duration) return;
    auto* body = GetComponent<Rigidbody>();
    if (body == nullptr || !body->isKinematic()) return;
    const float step = Time::deltaTime();
    m_Elapsed += step;
    body->MovePosition(body->position() + m_Velocity * step);
}

}  // namespace Engine
