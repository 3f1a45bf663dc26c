// The asset package's registration with the engine's type registry: the
// dependency list component, the configured asset sources and the catalog
// settings asset. Calling it again is harmless.
#pragma once

namespace Tamsel::Assets {

void RegisterAssetTypes();

}  // namespace Tamsel::Assets
