// The contract of a sandbox service: three independent priorities, whether
// the global pause stops it, and its four life-cycle calls.
#pragma once

#include "game/stadium/sandbox/services/ServicePriorities.h"

namespace KOVA::Services {

class IService {
public:
    virtual ~IService() = default;

    virtual eServiceInitializationPriority InitializationPriority() const = 0;
    virtual eServiceUpdatePriority UpdatePriority() const = 0;
    virtual eServiceCleanUpPriority CleanUpPriority() const = 0;
    /// True when the service is not updated while the global pause is on.
    virtual bool IsHandlingPauseManager() const = 0;
    virtual void Initialize() = 0;
    virtual void UpdateService(float deltaTime) = 0;
    virtual void LateUpdateService(float deltaTime) = 0;
    virtual void CleanUp() = 0;
};

}  // namespace KOVA::Services
