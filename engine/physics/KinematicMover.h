// Drives the kinematic rigid body on its object at a steady velocity for a
// while, one MovePosition per fixed step, so that the dynamic bodies in its
// way are pushed and those standing on it are carried. Content uses it for
// moving platforms and for sample scenes; it does nothing to a dynamic body.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Engine {

class KinematicMover : public Behaviour {
public:
    /// World units per second.
    Vector3 m_Velocity;
    /// Seconds of simulated time it moves for; 0 moves for ever.
    float m_Duration = 0.0f;

    void FixedUpdate() override;

private:
    float m_Elapsed = 0.0f;  // simulated seconds moved so far
};

}  // namespace Engine
