/*
 * Advances the local y Euler angle of a referenced transform every frame and leaves x and z alone.
 */
#include "game/framework/animation/ObjectRotator.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

void ObjectRotator::DescribeFields(Engine::FieldTable<ObjectRotator>& f) {
    f.Field("m_ObjectToRotate", &ObjectRotator::m_ObjectToRotate);
    f.Field("m_RotationSpeed", &ObjectRotator::m_RotationSpeed);
}

void ObjectRotator::Update() {
    Engine::Transform* target = m_ObjectToRotate.get();
    if (!target) return;
    // Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees per
    // second over 0.02 s adds 1.8 degrees.
    target->setLocalEulerAngles(target->localEulerAngles() +
                                Engine::Vector3(0.0f, 1.0f, 0.0f) * (Engine::Time::deltaTime() * m_RotationSpeed));
}

}  // namespace Tamsel::Racing
