// What a mode context asks of its scene when the track has changed: validate
// the race and tell the services that follow it. The stage's services
// handler answers for the scene's services; it is registered in
// RacingServices under this interface while it has the scene's services set
// up.
#pragma once

namespace Tamsel::Racing {

class IRaceValidator {
public:
    virtual ~IRaceValidator() = default;

    /// Validates the race, places the finish line when asked, and tells the
    /// effects, the grid objects and (when asked) the track props.
    virtual void UpdateRaceValidation(bool placeFinishLine, bool updateTrackProps) = 0;
};

}  // namespace Tamsel::Racing
