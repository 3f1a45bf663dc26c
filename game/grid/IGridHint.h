// What the grid asks of the builder's placement hints for the object in
// hand (the builder's grid hint service): refresh the hints for an object
// that was picked up, moved or turned, and stop them when it is put down.
// The hints are registered in RacingServices under this interface.
#pragma once

namespace Tamsel::Racing {

class GridObject;

class IGridHint {
public:
    virtual ~IGridHint() = default;

    /// Refreshes the hints for the object; nothing for none.
    virtual void HandleHint(GridObject* gridObject) = 0;
    virtual void StopHint() = 0;
};

}  // namespace Tamsel::Racing
