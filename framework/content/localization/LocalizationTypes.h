// The localization package's registration with the engine's type registry:
// its settings and its module initializer. Calling it again is harmless.
#pragma once

namespace Tamsel::Localization {

void RegisterLocalizationTypes();

}  // namespace Tamsel::Localization
