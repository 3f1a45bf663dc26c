// The launch library's registration with the engine's type registry: the
// post-initialization actions of the launch (the launch telemetry and the
// hand-over of the app-quit dialog). It registers the screen flow's types
// (and so the core framework's) first. Calling it again is harmless.
#pragma once

namespace Tamsel::Initialization::Launch {

void RegisterLaunchTypes();

}  // namespace Tamsel::Initialization::Launch
