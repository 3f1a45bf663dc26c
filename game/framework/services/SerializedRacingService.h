// The base of every game service that lives as a component of a scene
// object: a behaviour that reports its priorities; bringing it up and down
// does nothing unless a service says otherwise.
#pragma once

#include "engine/Behaviour.h"
#include "game/framework/services/IRacingService.h"

namespace Tamsel::Racing {

class SerializedRacingService : public Engine::Behaviour, public IRacingService {
public:
    void Initialize() override {}
    void CleanUp() override {}
};

}  // namespace Tamsel::Racing
