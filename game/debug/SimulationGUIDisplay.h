// The debug display of the vehicle simulation.
// Stand-in: the simulation's read-outs, which come with the vehicles.
// It is kept on its own persistent scene node from start-up on and stays
// hidden until a developer switches it on.
#pragma once

#include "engine/Behaviour.h"

namespace Tamsel::Racing {

class SimulationGUIDisplay : public Engine::Behaviour {
public:
    bool IsDisplayed() const { return m_IsDisplayed; }
    void SetIsDisplayed(bool displayed) { m_IsDisplayed = displayed; }

private:
    bool m_IsDisplayed = false;  // shown on screen
};

}  // namespace Tamsel::Racing
