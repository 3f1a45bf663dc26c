// Registers the pooling components with the engine's type registry, so that
// content documents can name them and copies keep them. The app calls it at
// start-up; calling it again is harmless.
#pragma once

namespace Tamsel::Patterns::Pooling {

void RegisterPoolingTypes();

}  // namespace Tamsel::Patterns::Pooling
