// Spins a transform about its local y axis at a constant speed.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Engine {
class Transform;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::Racing {

class ObjectRotator : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> m_ObjectToRotate;  // the spun transform
    float m_RotationSpeed = 0.0f;                     // degrees per second

    static void DescribeFields(Engine::FieldTable<ObjectRotator>& fields);

protected:
    void Update() override;
};

}  // namespace Tamsel::Racing
