// Registers the clip-playing animation component with the content type
// registry, so templates and scenes can carry one with its clips: each clip
// is a clip resource path or an inline clip document.
#pragma once

namespace Engine {

/// Safe to call more than once.
void RegisterMotionTypes();

}  // namespace Engine
