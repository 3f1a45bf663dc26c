// The season's looks a component carries (a car card's, a menu's): applied
// when its owner is set up and taken off when the owner goes. The menus'
// seasonal visuals manager is one; the cards below the menus hold it by
// this face.
#pragma once

#include "engine/Behaviour.h"

namespace Tamsel::Racing {

class ISeasonalVisuals : public Engine::Behaviour {
public:
    /// Applies the active season's looks.
    virtual void Initialize() = 0;
    /// Takes them off again.
    virtual void CleanUp() = 0;
};

}  // namespace Tamsel::Racing
