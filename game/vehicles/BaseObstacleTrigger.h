// An obstacle on the endless runner's road that a car can run into.
// Stand-in: testing the cars against the obstacle each frame and what a hit does to the car.
// It holds what the pieces use so far: arming the obstacle (its position
// recorded, its collided flag cleared), which the tests read.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

class BaseObstacleTrigger : public Engine::Behaviour {
public:
    /// Arms the obstacle: records where it stands and clears its collided flag.
    void Initialize() {
        m_Position = transform()->position();
        m_HasCollided = false;
        m_IsArmed = true;
    }
    bool IsArmed() const { return m_IsArmed; }
    bool HasCollided() const { return m_HasCollided; }
    Engine::Vector3 Position() const { return m_Position; }

private:
    Engine::Vector3 m_Position{};
    bool m_HasCollided = false;
    bool m_IsArmed = false;
};

}  // namespace Tamsel::Racing
