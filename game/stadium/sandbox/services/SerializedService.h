// The base of the sandbox services that are components of the scene: it
// stops with the global pause and does nothing in its life-cycle calls
// unless a service says otherwise; the priorities are each service's own.
#pragma once

#include "engine/Behaviour.h"
#include "game/stadium/sandbox/services/IService.h"

namespace KOVA::Services {

class SerializedService : public Engine::Behaviour, public IService {
public:
    bool IsHandlingPauseManager() const override { return true; }
    void Initialize() override {}
    void UpdateService(float /*deltaTime*/) override {}
    void LateUpdateService(float /*deltaTime*/) override {}
    void CleanUp() override {}
};

}  // namespace KOVA::Services
