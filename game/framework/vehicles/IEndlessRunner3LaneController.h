// What a ramp of the endless runner asks of the runner's three-lane
// controller: whether it drives a car on a dynamic track (a ramp's own path)
// now, the car it drives, and putting that car on a dynamic track and back
// on its lane. The runner installs its controller as a racing service;
// without one a ramp lifts no car.
#pragma once

namespace Tamsel::Gameplay::Tracks::Track {
class TrackPath;
}

namespace Tamsel::Racing {

class VehicleComponent;

class IEndlessRunner3LaneController {
public:
    virtual ~IEndlessRunner3LaneController() = default;

    /// The controller drives its car on a dynamic track now.
    virtual bool IsOnDynamicTrack() const = 0;
    /// The car the controller drives, or none.
    virtual VehicleComponent* ActiveVehicle() const = 0;
    /// Puts the car on the path at that ratio.
    virtual void AttachToDynamicTrack(VehicleComponent* vehicle, Gameplay::Tracks::Track::TrackPath* path,
                                      float ratio) = 0;
    /// Puts the car back on its lane of the main path.
    virtual void ReattachToMainPath() = 0;
};

}  // namespace Tamsel::Racing
