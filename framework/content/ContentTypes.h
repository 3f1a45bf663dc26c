// The content package's registration with the engine's type registry: the
// core package it stands on, then the remote configurations, the asset
// sources, localization and cloud saving. Calling it again is harmless.
#pragma once

namespace Tamsel {

void RegisterContentTypes();

}  // namespace Tamsel
