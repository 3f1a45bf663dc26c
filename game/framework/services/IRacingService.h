// The contract of every game service found through RacingServices: the two
// priorities that order its set-up and tear-down, and the two calls that
// bring it up and down.
#pragma once

#include "game/framework/services/ServicePriorities.h"

namespace Tamsel::Racing {

class IRacingService {
public:
    virtual ~IRacingService() = default;

    virtual eServiceInitializationPriority InitializationPriority() const = 0;
    virtual eServiceCleanUpPriority CleanUpPriority() const = 0;
    virtual void Initialize() = 0;
    virtual void CleanUp() = 0;
};

}  // namespace Tamsel::Racing
