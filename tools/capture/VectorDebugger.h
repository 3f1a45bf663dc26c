// Points its object's axes along vectors set in the editor, to check by eye
// which way a computed direction (or the cross product of two) looks.
#pragma once

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class VectorDebugger : public Engine::Behaviour {
public:
    /// The object's forward, right or up axis along m_Forward, m_Right or m_Up.
    void ApplyForward();
    void ApplyRight();
    void ApplyUp();
    /// The forward axis along m_Right x m_Up, or along m_Up x m_Right (the opposite way).
    void CrossRightUp();
    void CrossUpRight();

    static void DescribeFields(Engine::FieldTable<VectorDebugger>& f);

    Engine::Vector3 m_Forward;
    Engine::Vector3 m_Right;
    Engine::Vector3 m_Up;
};

}  // namespace Tamsel::Racing
