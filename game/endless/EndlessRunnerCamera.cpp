/*
 * Moves the camera onto its target and copies the target's yaw and roll whenever Follow runs
 * between StartFollow and CleanUp.
 */
#include "game/endless/EndlessRunnerCamera.h"

namespace Tamsel::Racing {

void EndlessRunnerCamera::StartFollow(Engine::Transform* target) {
    m_Follow = target;
    m_ThisTransform = transform();
    m_StartedFollow = true;
}

void EndlessRunnerCamera::CleanUp() {
    m_StartedFollow = false;
    m_Follow = nullptr;
    m_ThisTransform = nullptr;
}

void EndlessRunnerCamera::Follow() {
    if (!m_StartedFollow) return;
    const Engine::Transform* target = m_Follow.get();
    Engine::Transform* self = m_ThisTransform.get();
    // Either Ref can be empty here; the camera then keeps its last position and angles for the
    // frame.
    if (target == nullptr || self == nullptr) return;
    self->setPosition(target->position());
    const Engine::Vector3 own = self->eulerAngles();
    const Engine::Vector3 followed = target->eulerAngles();
    self->setEulerAngles({own.x, followed.y, followed.z});
}

}  // namespace Tamsel::Racing
