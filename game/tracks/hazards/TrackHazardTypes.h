// Registers the hazards (spin-out surface, avalanche stretch and balls,
// stalactite rows, animator stretches) and the breakable walls under the
// names documents use.
#pragma once

namespace Tamsel::Rallux {

void RegisterTrackHazardTypes();

}  // namespace Tamsel::Rallux
