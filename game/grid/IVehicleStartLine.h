// What the grid loader asks of the start piece when it spawns a car there:
// put the car on the start line and, once the line took it, launch it. The
// race-start piece's component answers (it knows the lanes and launchers);
// the loader first stands the car where the piece stands, which is where it
// stays on a piece without a start line.
#pragma once

namespace Tamsel::Racing {

class GridObject;

class IVehicleStartLine {
public:
    virtual ~IVehicleStartLine() = default;

    /// Puts the car (the grid object of a car) on the start line; true when
    /// the start line took it, false when it was queued or has no car in it.
    virtual bool PlaceGridObjectAtStartLine(GridObject* car) = 0;
    /// Runs the start line's sequence for a car it took: the car held while
    /// its lever is pulled, then launched.
    virtual void StartGridObjectStartLineSequence(GridObject* car) = 0;
};

}  // namespace Tamsel::Racing
