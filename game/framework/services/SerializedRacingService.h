// The base of every game service that lives as a component of a scene
// object: a behaviour that reports its priorities; bringing it up and down
// does nothing unless a service says otherwise. The scene's services handler
// registers it under its own type and under the interfaces it names, by
// which the layers below its own find it.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "game/framework/services/IRacingService.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

class SerializedRacingService : public Engine::Behaviour, public IRacingService {
public:
    void Initialize() override {}
    void CleanUp() override {}
    /// The interfaces it is registered under besides its own type (none by default).
    virtual std::vector<RacingServiceInterface> ServiceInterfaces() { return {}; }
};

}  // namespace Tamsel::Racing
