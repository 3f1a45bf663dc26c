// The car's boost visuals, and whether a boost runs.
// Stand-in: the boost's trails, flames and camera effects.
// It holds what the car's contacts read so far: whether the boost visuals
// were started, and the reset the car asks for.
#pragma once

#include "engine/Behaviour.h"

namespace Tamsel::Racing {

class SpeedBoostController : public Engine::Behaviour {
public:
    void StartBoost() { m_IsBoostStarted = true; }
    void StopBoost() { m_IsBoostStarted = false; }
    /// The boost visuals run.
    bool IsBoostStarted() const { return m_IsBoostStarted; }
    void UpdateBoost(float /*deltaTime*/) {}
    void ResetBoost() { m_IsBoostStarted = false; }

private:
    bool m_IsBoostStarted = false;
};

}  // namespace Tamsel::Racing
