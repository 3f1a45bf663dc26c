// A grid-object component that has its object outlined in the cars' own
// highlight colour while it is selected in the builder (the car's hub).
#pragma once

namespace Tamsel::Racing {

class IVehicleHighlightTarget {
public:
    virtual ~IVehicleHighlightTarget() = default;
};

}  // namespace Tamsel::Racing
