// Registers the clip-playing animation component and the sequence director
// with the content type registry, so templates and scenes can carry them:
// each clip is a clip resource path or an inline clip document, each
// sequence a sequence resource path or an inline sequence document.
#pragma once

namespace Engine {

/// Safe to call more than once.
void RegisterMotionTypes();

}  // namespace Engine
