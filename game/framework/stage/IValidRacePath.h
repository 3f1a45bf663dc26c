// What the scene's visuals read of the race configuration: the grid item ids
// of the pieces on the valid race path, in race order, and the event raised
// whenever the configuration was validated again. The race configuration
// manager answers it; the stage registers it under this interface too.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"

namespace Tamsel::Racing {

class IValidRacePath {
public:
    virtual ~IValidRacePath() = default;

    /// The item ids of the valid race path's pieces in race order; empty
    /// without a valid path.
    virtual std::vector<std::string> ValidRacePathItemIDs() const = 0;
    virtual Tamsel::Event<>& OnRaceConfigurationUpdated() = 0;
};

}  // namespace Tamsel::Racing
