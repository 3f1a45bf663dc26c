// Registers the A/B-test module's content types (its start-up module).
#pragma once

namespace Tamsel::ABTesting {

void RegisterABTestingTypes();

}  // namespace Tamsel::ABTesting
