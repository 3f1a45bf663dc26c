// Registers the rendering components with the content type registry, with
// their serialized fields (named as the engine's properties): Renderer,
// MeshRenderer, MeshFilter, Camera and Light.
#pragma once

namespace Engine {

/// Safe to call more than once.
void RegisterRenderTypes();

}  // namespace Engine
