// Registers the stadium props' component types (breakables, rigid bodies,
// the crane, the wrecking ball and the moving platform) with the content
// registry; the sandbox's own types come first.
#pragma once

namespace RXN {

void RegisterStadiumPropTypes();

}  // namespace RXN
