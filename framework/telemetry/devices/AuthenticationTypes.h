// The authentication package's registration with the engine's type
// registry: its settings and its two module initializers. Calling it again
// is harmless.
#pragma once

namespace Tamsel::Authentication {

void RegisterAuthenticationTypes();

}  // namespace Tamsel::Authentication
