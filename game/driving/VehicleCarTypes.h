// Registers the car's road-side types (the receiver of other cars' casts
// and the quake) after the road's. Calling it again is harmless.
#pragma once

namespace Tamsel::Racing {

void RegisterVehicleCarTypes();

}  // namespace Tamsel::Racing
