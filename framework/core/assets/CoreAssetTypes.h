// Registers the data-asset types of the core framework with the loader
// (module initializers, settings, project metadata). The loader calls it on
// first use and again after a reset.
#pragma once

namespace Tamsel::Assets {

void RegisterCoreAssetTypes();

}  // namespace Tamsel::Assets
