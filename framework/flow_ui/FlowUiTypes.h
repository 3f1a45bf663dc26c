// The screen-flow library's registration with the engine's type registry:
// the views, loading screens and camera components that scene documents and
// templates name, and the package's data assets (flow and camera settings,
// their module initializers, the flow's post-initialization action and the
// camera layout assets). It registers the core framework's types first.
// Calling it again is harmless.
#pragma once

namespace Tamsel::Flow {

void RegisterFlowUiTypes();

}  // namespace Tamsel::Flow
