// The source of a camera shake: an impulse that the rig's listening cameras feel.
// Stand-in: the virtual-camera rig's impulse listeners, the signal's shape and its fall-off with distance.
// The source keeps its force and counts the impulses it generated, each with
// the position it came from, so that the scenes and tests can see the shakes
// a frame asked for.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace Engine::Rig {

class ImpulseSource : public Behaviour {
public:
    /// One shake from the source's position.
    void GenerateImpulse() { m_Impulses.push_back(transform()->position()); }
    /// The positions of the impulses generated so far, in order.
    const std::vector<Vector3>& Impulses() const { return m_Impulses; }

    float m_ImpulseForce = 1.0f;  // the strength the listeners feel at the source

private:
    std::vector<Vector3> m_Impulses;
};

}  // namespace Engine::Rig
