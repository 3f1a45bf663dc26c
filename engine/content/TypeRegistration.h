// Each library's registration function registers the libraries it stands on
// first, so one library's function is reached from every library above it.
// A registration function that is reached from several places begins with
//   if (!Engine::FirstRegistration(&RegisterGridTypes)) return;
// and then runs once: again only after the type registry is restored or the
// engine is reset (whatever the function registered may be gone by then).
#pragma once

namespace Engine {

/// True the first time it is asked about `registration` since the type
/// registry was last restored or the engine last reset.
bool FirstRegistration(void (*registration)());

}  // namespace Engine
