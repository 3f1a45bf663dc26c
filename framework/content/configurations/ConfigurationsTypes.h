// The configurations package's registration with the engine's type
// registry: its settings and its module initializer. Calling it again is
// harmless.
#pragma once

namespace Tamsel::Configurations {

void RegisterConfigurationsTypes();

}  // namespace Tamsel::Configurations
